/*
 * Asks the source's spawn area for a position with the wanted free space and for a rotation, then
 * lets TeleportTargetToSourceCommand::Place move the target and handle its mover. A source without
 * a spawn area leaves the target where it is.
 */
#include "orvane/common/actions/TeleportToSourceSpawnerCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/actions/ISpawnArea.hpp"
#include "orvane/common/actions/TeleportTargetToSourceCommand.hpp"

namespace orvane::common {

ENGINE_COMPONENT(TeleportToSourceSpawnerCommand);
ENGINE_TYPE(TeleportToSourceSpawnerCommand);

void TeleportToSourceSpawnerCommand::OnExecute(const ActionParamsPtr& params) {
  engine::Object* source = params->GetSource();
  engine::Object* target = params->GetTarget();
  if (!source || !target) return;
  auto* area = source->GetComponent<ISpawnArea>();
  if (!area) return;
  const glm::vec3 position = area->GetSpawnPosition(minFreeSpaceRadius);
  const glm::quat rotation = area->GetSpawnRotation();
  TeleportTargetToSourceCommand::Place(*target, params->TargetCache(), position, rotation);
}

}  // namespace orvane::common
