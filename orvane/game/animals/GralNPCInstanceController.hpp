#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/game/animals/NPCInstanceController.hpp"

namespace orvane::gralmok {

// The game's instance state: on top of health and position, an animal's
// level is drawn once and then carried in its record, the time of its last
// damage survives deactivation, and an animal that comes back regains what
// it would have regenerated while away. Times are the room's server clock,
// so a record written on another phone compares.
class GralNPCInstanceController : public NPCInstanceController {
 public:
  GralNPCInstanceController() = default;
  GralNPCInstanceController(const GralNPCInstanceController& o)
      : NPCInstanceController(o), regenerationStatName(o.regenerationStatName) {}
  GralNPCInstanceController& operator=(const GralNPCInstanceController& o) {
    NPCInstanceController::operator=(o);
    regenerationStatName = o.regenerationStatName;
    return *this;
  }

  // Stores nothing for an animal another phone runs: its owner's record is
  // the one that counts.
  void SaveInstanceState(common::CharacterCache* instance) override;
  void ApplyVirtualState(VirtualNPC* npc) override;
  // The room's server time; the base clock outside a room.
  double Now() const override;

  void ApplyLevel(VirtualNPC* npc);
  void ApplyLastDamageTime(VirtualNPC* npc);
  void RegenerateForAbsence(VirtualNPC* npc);
  // Percent of maximum health per second from the animal's stats; 0 without
  // a stats provider or without that stat.
  float RegenerationRate(common::CharacterCache* instance) const;

  // The animal stat giving its regeneration in percent per second.
  std::string regenerationStatName;

  ENGINE_FIELDS_WITH_BASE(GralNPCInstanceController, NPCInstanceController, regenerationStatName)
};

}  // namespace orvane::gralmok
