/*
 * Reaches the snapshot controller through the target's character cache, sets its pause flag by
 * mode and then clears it; a missing link on the way ends the command quietly.
 */
#include "orvane/network/NetworkSnapshotSwitchCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/ISnapshotController.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkSnapshotSwitchCommand);
ENGINE_TYPE(NetworkSnapshotSwitchCommand);

void NetworkSnapshotSwitchCommand::OnExecute(const common::ActionParamsPtr& params) {
  engine::Object* target = params ? params->GetTarget() : nullptr;
  auto* character = target ? target->GetComponent<common::CharacterCache>() : nullptr;
  ISnapshotController* snapshots = character ? character->GetCachedComponent<ISnapshotController>() : nullptr;
  if (!snapshots) return;
  if (mode == SnapshotSwitchMode::Enable)
    snapshots->SetPaused(false);
  else if (mode == SnapshotSwitchMode::Disable)
    snapshots->SetPaused(true);
  // NetworkSnapshotController also forgets its playback pair here, so the next pair is applied
  // directly before interpolation resumes.
  snapshots->ClearQueue();
}

}  // namespace orvane::network
