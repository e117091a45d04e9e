#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/Object.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::network::testing {

// Connects the phones over the harness's link with those faults, with the
// game's wire types, and puts them in one room, the first phone creating it.
inline void PhonesInRoom(roomstest::Harness& h, std::initializer_list<roomstest::TestClient*> phones,
                         const rooms::FaultDef& faults) {
  h.Net().SetFaults(faults);
  for (roomstest::TestClient* c : phones) {
    engine::World::Scope scope(*c->world);
    engine::Object::Create("types")->AddComponent<NetworkCustomTypes>();
    EXPECT_TRUE(h.Connect(*c));
  }
  bool first = true;
  for (roomstest::TestClient* c : phones) {
    if (first)
      c->client->CreateRoom("arena", {});
    else
      c->client->JoinRoom("arena");
    first = false;
    EXPECT_TRUE(h.StepUntil([&] { return c->client->InRoom(); }));
  }
}

}  // namespace orvane::network::testing
