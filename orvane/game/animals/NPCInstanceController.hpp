#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/VirtualNPC.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Copies a live instance's state into its animal's record five times a
// second and when the instance goes back, and the record's state into a
// freshly bound instance: an animal that leaves and re-enters the player's
// range keeps its health, position and damage shares. The periodic copy is
// also how a death on the instance reaches the pack.
class NPCInstanceController : public common::SingletonBehaviour<NPCInstanceController> {
 public:
  NPCInstanceController() = default;
  NPCInstanceController(const NPCInstanceController& o) : SingletonBehaviour(o), RefreshRate(o.RefreshRate) {}
  NPCInstanceController& operator=(const NPCInstanceController& o) {
    RefreshRate = o.RefreshRate;
    return *this;
  }

  virtual void SaveInstanceState(common::CharacterCache* instance);
  virtual void ApplyVirtualState(VirtualNPC* npc);
  // Seconds since the application started.
  virtual double Now() const;

  // The animal bound to the instance, or null.
  VirtualNPC* RecordOf(const common::CharacterCache* instance) const;
  std::size_t RecordCount() const { return records_.size(); }
  void SaveAll();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  float RefreshRate = 5.0f;

 private:
  void OnVNPCActivated(VirtualNPC* npc);
  void OnVNPCDeactivated(VirtualNPC* npc);
  engine::Routine UpdateNpcs();

  std::vector<std::pair<common::CharacterCache*, VirtualNPC*>> records_;
  std::vector<common::CharacterCache*> keys_;
  float refreshPeriod_ = 0.2f;
  engine::CallbackId activatedId_ = 0;
  engine::CallbackId deactivatedId_ = 0;

  ENGINE_FIELDS(NPCInstanceController, RefreshRate)
};

}  // namespace orvane::gralmok
