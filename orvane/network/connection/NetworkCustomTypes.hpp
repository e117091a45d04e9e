#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "orvane/network/connection/NetworkCustomTypeForms.hpp"

namespace rooms {
class CustomTypes;
}

namespace orvane::network {

// Registers the game's two custom wire types with the world's room client
// when it is created: the player snapshot under 65 and the animal snapshot
// under 66. Each snapshot type registers itself (its own writer and reader);
// it names that registration here, from a static initialiser:
//   NetworkCustomTypes::SetRegistration(NetworkCustomTypes::kPlayerSnapshotCode, &PlayerSnapshot::Register);
// Every peer must register the same codes before a snapshot travels.
class NetworkCustomTypes : public engine::Component {
 public:
  static constexpr std::uint8_t kPlayerSnapshotCode = NetworkCustomTypeForms::kPlayerSnapshotCode;
  static constexpr std::uint8_t kNPCSnapshotCode = NetworkCustomTypeForms::kNPCSnapshotCode;

  // Registers the type with the client under the code; false when refused.
  using Registration = bool (*)(rooms::CustomTypes& types, std::uint8_t code);
  // For kPlayerSnapshotCode or kNPCSnapshotCode; false for any other code.
  static bool SetRegistration(std::uint8_t code, Registration registration);

  void OnCreate() override;
};

}  // namespace orvane::network
