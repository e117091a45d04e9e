#pragma once
// One phone of a benchmark room: a world with its room client on the
// in-process network, the game's wire types registered, connecting to "eu".
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"
#include "rooms/LoopbackNetwork.hpp"
#include "rooms/RoomClient.hpp"

namespace bench {

inline void OpenRoomPhone(rooms::LoopbackNetwork& net, int index, std::unique_ptr<engine::World>& world,
                          std::unique_ptr<rooms::RoomClient>& client) {
  engine::WorldDef wd;
  wd.name = "phone";
  world = std::make_unique<engine::World>(wd);
  rooms::ClientDef cd;
  cd.userId = "p" + std::to_string(index);
  cd.regions = {{"eu", "eu"}};
  cd.connector = net.Connector(cd.userId);
  cd.clock = net.Clock();
  client = std::make_unique<rooms::RoomClient>(cd);
  client->AttachToWorld(*world);
  {
    engine::World::Scope scope(*world);
    engine::Object::Create("types")->AddComponent<orvane::network::NetworkCustomTypes>();
  }
  client->ConnectToRegion("eu", "1");
}

}  // namespace bench
