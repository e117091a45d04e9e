/*
 * Derives the sync's clocks from the world on each call and stores nothing.
 */
#include "orvane/network/NetworkTime.hpp"

#include "engine/core/World.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

double NetworkTime::ServerTime(engine::World& world) {
  if (const rooms::RoomClient* client = rooms::RoomClient::Find(world)) return client->ServerTime();
  return world.GetTime().unscaledTime;
}

double NetworkTime::GameToServerTime(engine::World& world) {
  // With server time 500 and game time 120 this gives 380, so a game stamp of 118 becomes 498.
  return ServerTime(world) - world.GetTime().time;
}

float NetworkTime::RealtimeSinceStartup(engine::World& world) {
  return static_cast<float>(world.GetTime().realtimeSinceStartup);
}

}  // namespace orvane::network
