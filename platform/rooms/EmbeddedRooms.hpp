#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rooms/LoopbackNetwork.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/RoomServer.hpp"

namespace engine {
class World;
}

namespace rooms {

struct EmbeddedRoomsDef {
  std::vector<std::string> regions = {"eu"};
  ServerDef server;  // region is set per server
  FaultDef faults;
  std::uint64_t seed = 1;
};

// The room service inside the game's own process: one server per region on
// an in-process network whose clock moves with a world (or by Step). Clients
// made from ClientDefFor reach it as they would a real one.
class EmbeddedRooms {
 public:
  explicit EmbeddedRooms(EmbeddedRoomsDef def = {});
  ~EmbeddedRooms();
  EmbeddedRooms(const EmbeddedRooms&) = delete;
  EmbeddedRooms& operator=(const EmbeddedRooms&) = delete;

  // Moves the network's clock on and runs the servers.
  void Step(double seconds);
  // Steps with the world's unscaled frame time, in the deliver-messages
  // phase; attach it before the world's clients so they see this frame's
  // traffic. The world must outlive the attachment (or be detached first).
  void AttachToWorld(engine::World& world);
  void DetachFromWorld();

  // A client definition that reaches these servers.
  ClientDef ClientDefFor(std::string userId = {}, std::string nickname = "player");

  LoopbackNetwork& Network() { return net_; }
  RoomServer& Server(std::size_t i = 0) { return *servers_.at(i); }
  std::size_t ServerCount() const { return servers_.size(); }

 private:
  LoopbackNetwork net_;
  std::vector<std::unique_ptr<RoomServer>> servers_;
  std::vector<RegionAddress> addresses_;
  engine::World* world_ = nullptr;
  std::uint64_t hookId_ = 0;
};

}  // namespace rooms
