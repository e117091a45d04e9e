#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/NPCPackSpawnRecord.hpp"
#include "rooms/Value.hpp"

namespace rooms {
class NetworkViewComponent;
}

namespace orvane::gralmok {
class NPCSpawnArea;
class NPCSpawnManager;
class VirtualNPCPack;
}  // namespace orvane::gralmok

namespace orvane::network {

class NetworkNPCPackFactory;

// Only the master client spawns packs; this sends each of its spawns to the
// others ("SpawnRPC"), who rebuild the pack in the same area with the same
// network ids. Whoever is master client respawns and, on becoming master,
// fills the areas whose packs are missing. Sits on a scene view.
class NetworkNPCSpawnManager : public common::SingletonBehaviour<NetworkNPCSpawnManager> {
 public:
  static constexpr const char* kSpawnRPC = "SpawnRPC";

  NetworkNPCSpawnManager() = default;
  NetworkNPCSpawnManager(const NetworkNPCSpawnManager& o) : SingletonBehaviour(o) {}
  NetworkNPCSpawnManager& operator=(const NetworkNPCSpawnManager&) { return *this; }

  // Rebuilds the pack in its area (a pack the area still held is released
  // first) and returns it. A record naming no area here, an unknown type or
  // ids outside the animals' range is dropped with a warning, its ids still
  // claimed so the free lists stay in step with the master's.
  gralmok::VirtualNPCPack* Spawn(const NPCPackSpawnRecord& record);
  void SpawnRPC(const rooms::Value::Array& args);
  // On the master client: the record of the area's new pack to the others.
  void SendPackSpawn(gralmok::NPCSpawnArea* area);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

  bool WasMaster() const { return wasMaster_; }

 private:
  NetworkNPCPackFactory* PackFactory();
  gralmok::NPCSpawnManager* SpawnManager();
  void ClaimIds(const NPCPackSpawnRecord& record);
  void Listen();

  engine::Ref<NetworkNPCPackFactory> packFactory_;
  engine::Ref<gralmok::NPCSpawnManager> spawnManager_;
  engine::Ref<rooms::NetworkViewComponent> view_;
  // The pack being announced, reused from spawn to spawn.
  NPCPackSpawnRecord sent_;
  rooms::Value::Array spawnArgs_;  // the spawn call's one argument, its bytes kept
  bool wasMaster_ = false;
  engine::CallbackId spawnedId_ = 0;
  bool listening_ = false;
};

}  // namespace orvane::network
