#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "rooms/CustomTypeForm.hpp"

namespace orvane::network {

// The game's custom wire types as a room server checks them, without the
// game's code: each code and the exact size of one object's bytes. The
// snapshot types assert that they encode to these sizes. Header only, so
// the server program needs nothing else of the game.
struct NetworkCustomTypeForms {
  static constexpr std::uint8_t kPlayerSnapshotCode = 65;
  static constexpr std::uint16_t kPlayerSnapshotSize = 27;
  static constexpr std::uint8_t kNPCSnapshotCode = 66;
  static constexpr std::uint16_t kNPCSnapshotSize = 25;

  static std::vector<rooms::CustomTypeForm> All() {
    return {{kPlayerSnapshotCode, kPlayerSnapshotSize}, {kNPCSnapshotCode, kNPCSnapshotSize}};
  }
};

}  // namespace orvane::network
