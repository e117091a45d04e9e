#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/VirtualNPC.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class NPCSpawnArea;
class VirtualNPCPack;

// Gives the animals of the spawn areas the local player can see a real
// instance from the pool, five times a second, and sends those no longer
// seen back. Every participant runs it for its own player.
class NPCInstanceActivator : public common::SingletonBehaviour<NPCInstanceActivator> {
 public:
  NPCInstanceActivator() = default;
  NPCInstanceActivator(const NPCInstanceActivator& o)
      : SingletonBehaviour(o), RefreshRate(o.RefreshRate), respawnAction(o.respawnAction) {}
  NPCInstanceActivator& operator=(const NPCInstanceActivator& o) {
    RefreshRate = o.RefreshRate;
    respawnAction = o.respawnAction;
    return *this;
  }

  // Room the activation buffers, and those that follow the active animals,
  // hold from the start: more than a player sees at once in any shipped map,
  // so they do not grow, and allocate, at a new peak deep into play.
  static constexpr std::size_t kActiveAnimalsReserved = 128;

  void Initialize();
  const std::vector<VirtualNPC*>& GetActiveVNPCs() const { return activeVNPCs_; }
  common::CharacterCache* Player() const { return player_.Get(); }
  // One pass: what the player's field sees, activated; what it no longer
  // sees, deactivated. Allocates nothing once its buffers have grown.
  void RefreshActiveSet();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  float RefreshRate = 5.0f;
  std::string respawnAction;  // resource path of the action run on a deactivated instance

  engine::Callbacks<VirtualNPC*> VNPCActivated;
  // While the animal's Instance is still set.
  engine::Callbacks<VirtualNPC*> VNPCDeactivated;

 private:
  void StartUpdating(common::CharacterCache* player);
  engine::Routine UpdateNpcs();
  void CollectVNPCsInRange();
  void DeactivateMissing();
  void ActivateAll();
  void Activate(VirtualNPC* npc, NPCSpawnArea* area);
  void Deactivate(VirtualNPC* npc);
  void OnPackReleased(VirtualNPCPack* pack);
  void ReadCullingRange();
  // New culling data: its range, and a pool filled for what it lets be seen.
  void OnCullingChanged();
  void Collect(NPCSpawnArea* area, const glm::vec3& player, bool inRangeOnly);
  bool IsWanted(const VirtualNPC* npc) const;

  engine::Ref<common::CharacterCache> player_;
  std::vector<VirtualNPC*> activeVNPCs_;
  float refreshPeriod_ = 0.2f;
  float cullingRangeSqr_ = 0.0f;
  std::vector<std::pair<VirtualNPC*, NPCSpawnArea*>> wanted_;
  std::vector<VirtualNPC*> missing_;
  engine::CallbackId initializedId_ = 0;
  engine::CallbackId localPlayerId_ = 0;
  engine::CallbackId packReleasedId_ = 0;
  engine::CallbackId cullingId_ = 0;
  std::size_t respawnsReserved_ = 0;

  ENGINE_FIELDS(NPCInstanceActivator, RefreshRate, respawnAction)
};

}  // namespace orvane::gralmok
