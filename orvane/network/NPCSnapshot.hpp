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

// One sample of an animal's movement: 25 bytes on the wire, all little-endian.
struct NPCSnapshot : MovementSnapshot {
  static constexpr std::uint8_t kTypeCode = 66;
  static constexpr std::size_t kSize = 25;

  static std::array<std::uint8_t, kSize> Encode(const NPCSnapshot& snapshot);
  // Nothing unless exactly kSize bytes are given.
  static std::optional<NPCSnapshot> Decode(std::span<const std::uint8_t> bytes);
  static bool RegisterType(rooms::CustomTypes& types, std::uint8_t code);
};

}  // namespace orvane::network
