#pragma once
#include "orvane/game/animals/NPCSpawnManager.hpp"

namespace orvane::gralmok {

// The scene's spawn manager: tiers and their shares come from the room's
// population once it is known.
class GameplayNPCSpawnManager : public NPCSpawnManager {
 public:
  void InitializeAreas() override;

  void OnCreate() override;
  void OnDestroy() override;

  // The room's master fills the areas and respawns as soon as the areas are
  // set up, also where no networked room runs (a scene played on its own).
  // In a networked room the networked spawn manager does the same and hands
  // respawning over when the master client changes.
  bool fillWhenInitialized = true;

 private:
  engine::CallbackId initializedId_ = 0;

  ENGINE_FIELDS_WITH_BASE(GameplayNPCSpawnManager, NPCSpawnManager, fillWhenInitialized)
};

}  // namespace orvane::gralmok
