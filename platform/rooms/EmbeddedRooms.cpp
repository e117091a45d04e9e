/*
 * Runs one room server per region on a shared in-process network, stepped by hand or by a world's
 * phase hook. A region's name is also the address its server listens on, so clients find it with
 * the pair {region, region}.
 */
#include "rooms/EmbeddedRooms.hpp"

#include "engine/core/World.hpp"

namespace rooms {

EmbeddedRooms::EmbeddedRooms(EmbeddedRoomsDef def) : net_(def.seed) {
  net_.SetFaults(def.faults);
  for (const std::string& region : def.regions) {
    ServerDef sd = def.server;
    sd.region = region;
    sd.seed = def.seed;
    servers_.push_back(std::make_unique<RoomServer>(sd, net_.Listen(region)));
    addresses_.push_back({region, region});
  }
}

// The hook captures this object, so it must go before the members do.
EmbeddedRooms::~EmbeddedRooms() { DetachFromWorld(); }

void EmbeddedRooms::Step(double seconds) {
  net_.Advance(seconds);
  for (auto& s : servers_) s->Update();
}

void EmbeddedRooms::AttachToWorld(engine::World& world) {
  // Drops an earlier hook, so attaching twice does not step twice a frame.
  DetachFromWorld();
  world_ = &world;
  hookId_ = world.AddPhaseHook(engine::Phase::DeliverMessages,
                               [this] { Step(world_->GetTime().unscaledDeltaTime); });
}

void EmbeddedRooms::DetachFromWorld() {
  if (world_) world_->RemovePhaseHook(hookId_);
  world_ = nullptr;
}

ClientDef EmbeddedRooms::ClientDefFor(std::string userId, std::string nickname) {
  ClientDef def;
  def.userId = std::move(userId);
  def.nickname = std::move(nickname);
  def.regions = addresses_;
  def.connector = net_.Connector(def.userId);
  def.clock = net_.Clock();
  return def;
}

}  // namespace rooms
