#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Keys of a keyboard, and mouse buttons as keys.
enum class Key : std::uint8_t {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  Mouse0,
  Mouse1,
  Mouse2,
  Count
};

// "a", "space", "left", "1", "mouse 0"; nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
