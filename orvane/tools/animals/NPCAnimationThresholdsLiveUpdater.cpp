/*
 * Copies gait thresholds between the inspector's fields and the configured data of one animal
 * type. Two flags act as one-shot buttons, polled each frame, and both paths look the type up by
 * name at that moment, so a changed npcType counts from the next request.
 */
#include "orvane/tools/animals/NPCAnimationThresholdsLiveUpdater.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/SpecificNPCDataHolder.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCAnimationThresholdsLiveUpdater);
ENGINE_TYPE(NPCAnimationThresholdsLiveUpdater);

namespace {

// A missing holder and an unknown type give the same warning and null; the caller then leaves the
// fields and the data as they are.
std::shared_ptr<GralSpecificNPCData> ConfiguredType(std::string_view type) {
  SpecificNPCDataHolder* holder = GameConfigManager::Instance()->Find<SpecificNPCDataHolder>();
  std::shared_ptr<GralSpecificNPCData> data = holder ? holder->GetNpcData(type) : nullptr;
  if (!data) logging::Warn("npc-updaters", "the configuration knows no animal type \"{}\"", type);
  return data;
}

}  // namespace

void NPCAnimationThresholdsLiveUpdater::OnFrame() {
  if (loadValues) {
    // Cleared before the lookup, so an unknown type warns once per request and not on every frame.
    loadValues = false;
    if (const auto data = ConfiguredType(npcType)) {
      const common::CharacterAnimationThresholds& t = data->AnimationThresholds();
      WalkSlowThreshold = t.WalkSlowThreshold;
      WalkFastThreshold = t.WalkFastThreshold;
      RunThreshold = t.RunThreshold;
    }
  }
  // With both flags set the load has already overwritten the fields, so edits made in them are
  // lost: a field at 1.5 over a configured 1.0 writes 1.0 back.
  if (updateValues) {
    updateValues = false;
    if (const auto data = ConfiguredType(npcType)) {
      common::CharacterAnimationThresholds t;
      t.WalkSlowThreshold = WalkSlowThreshold;
      t.WalkFastThreshold = WalkFastThreshold;
      t.RunThreshold = RunThreshold;
      data->SetAnimationThresholds(t);
    }
  }
}

}  // namespace orvane::gralmok
