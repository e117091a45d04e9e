/*
 * Collects one registration function per wire type code and runs them against the room client when
 * the component is created. SetRegistration therefore has to come before OnCreate; a function
 * named later is not run for a component that already exists.
 */
#include "orvane/network/connection/NetworkCustomTypes.hpp"

#include "log/Log.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkCustomTypes);

namespace {
struct Slot {
  std::uint8_t code;
  const char* type;
  // Null until SetRegistration fills it. The table is built from constants, so it is ready before
  // any dynamic initialiser writes to it, whatever their order.
  NetworkCustomTypes::Registration registration = nullptr;
};
// Filled by static initialisers only, then read; in registration order.
Slot gSlots[] = {{NetworkCustomTypes::kPlayerSnapshotCode, "PlayerSnapshot"},
                 {NetworkCustomTypes::kNPCSnapshotCode, "NPCSnapshot"}};
}  // namespace

bool NetworkCustomTypes::SetRegistration(std::uint8_t code, Registration registration) {
  for (Slot& s : gSlots) {
    if (s.code != code) continue;
    s.registration = registration;
    return true;
  }
  return false;
}

void NetworkCustomTypes::OnCreate() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client) {
    logging::Error("network", "NetworkCustomTypes: this world runs no room client; no type registered");
    return;
  }
  for (const Slot& s : gSlots) {
    if (!s.registration) {
      logging::Debug("network", "NetworkCustomTypes: {} ({}) has no registration yet", s.type, s.code);
      continue;
    }
    // A refused code is logged and the loop goes on, so one clash does not cost the other type its
    // registration.
    if (!s.registration(client->Types(), s.code))
      logging::Error("network", "NetworkCustomTypes: code {} is taken by another type; {} not registered",
                     s.code, s.type);
  }
}

}  // namespace orvane::network
