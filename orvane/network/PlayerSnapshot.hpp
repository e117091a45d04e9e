#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "orvane/network/MovementSnapshot.hpp"

namespace rooms {
class CustomTypes;
}

namespace orvane::network {

// One sample of a player character's movement. On the wire, 27 bytes: the
// 25 of every movement sample, then the movement rotation as Compress16
// (value, 2), the only big-endian field.
struct PlayerSnapshot : MovementSnapshot {
  static constexpr std::uint8_t kTypeCode = 65;
  static constexpr std::size_t kSize = 27;

  float movementRotation = 0.0f;

  static std::array<std::uint8_t, kSize> Encode(const PlayerSnapshot& snapshot);
  // Nothing unless exactly kSize bytes are given.
  static std::optional<PlayerSnapshot> Decode(std::span<const std::uint8_t> bytes);
  // Registers the type with a client's custom types under the code.
  static bool RegisterType(rooms::CustomTypes& types, std::uint8_t code);
};

}  // namespace orvane::network
