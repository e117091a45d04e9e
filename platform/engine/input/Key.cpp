/*
 * Turns a key's name into a Key: a single letter or digit is computed from its place in the enum,
 * a longer name is looked up in a fixed table.
 */
#include "engine/input/Key.hpp"

#include <cctype>

namespace engine {

std::optional<Key> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    // Without the unsigned cast, a negative char would be undefined behaviour in tolower.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    // Relies on A to Z being consecutive in Key: 'd' gives A + 3, which is D.
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
  }
  struct Named {
    std::string_view name;
    Key key;
  };
  static constexpr Named kNames[] = {
      {"left", Key::LeftArrow},
      {"right", Key::RightArrow},
      {"up", Key::UpArrow},
      {"down", Key::DownArrow},
      {"space", Key::Space},
      {"return", Key::Return},
      {"enter", Key::Return},
      {"escape", Key::Escape},
      {"tab", Key::Tab},
      {"backspace", Key::Backspace},
      {"left shift", Key::LeftShift},
      {"right shift", Key::RightShift},
      {"left ctrl", Key::LeftControl},
      {"right ctrl", Key::RightControl},
      {"mouse 0", Key::Mouse0},
      {"mouse 1", Key::Mouse1},
      {"mouse 2", Key::Mouse2},
  };
  // Unlike single letters, these match case exactly: "Space" finds nothing.
  for (const auto& n : kNames)
    if (n.name == name) return n.key;
  return std::nullopt;
}

}  // namespace engine
