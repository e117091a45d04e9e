/*
 * Tracks the current animal and applies speed changes to it. Announcements from the holder and the
 * fallback fetch in Current both pass through the virtual OnCurrentNpcDataChanged, so a derived
 * updater can record what it needs by overriding that one method.
 */
#include "orvane/tools/animals/NPCLiveUpdater.hpp"

#include "log/Log.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/tools/animals/AnimationThresholdRules.hpp"

namespace orvane::gralmok {

void NPCLiveUpdater::OnEnable() {
  CurrentNPCDataHolder::Instance()->OnNpcDataChanged.Add(this, &NPCLiveUpdater::OnCurrentNpcDataChanged);
}

void NPCLiveUpdater::OnDisable() {
  if (CurrentNPCDataHolder::hasInstance())
    CurrentNPCDataHolder::Instance()->OnNpcDataChanged.RemoveOwner(this);
}

void NPCLiveUpdater::OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>& data) {
  npcData_ = data;
}

GralSpecificNPCData* NPCLiveUpdater::Current() {
  // Covers an animal that became current before this updater subscribed. Calling the handler,
  // rather than assigning npcData_, lets overrides run too.
  if (!npcData_ && CurrentNPCDataHolder::hasInstance())
    OnCurrentNpcDataChanged(CurrentNPCDataHolder::Instance()->NpcData());
  if (!npcData_) logging::Warn("npc-updaters", "no current animal to change");
  return npcData_.get();
}

// The rules derive a full set of thresholds from the present ones and the new speed, and the set
// is stored as a whole.
void NPCLiveUpdater::SetWalkSpeed(float walk) {
  if (GralSpecificNPCData* data = Current())
    data->SetAnimationThresholds(AnimationThresholdRules::WithWalkSpeed(data->AnimationThresholds(), walk));
}

void NPCLiveUpdater::SetRunSpeed(float run) {
  if (GralSpecificNPCData* data = Current())
    data->SetAnimationThresholds(AnimationThresholdRules::WithRunSpeed(data->AnimationThresholds(), run));
}

}  // namespace orvane::gralmok
