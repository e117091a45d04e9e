#pragma once
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

// Puts the target at a free point of the source's spawn area, turned as the
// area turns what it spawns.
class TeleportToSourceSpawnerCommand : public Command {
 public:
  // No collider may lie within this distance of the chosen point.
  float minFreeSpaceRadius = 1.0f;

 protected:
  void OnExecute(const ActionParamsPtr& params) override;

  ENGINE_FIELDS_WITH_BASE(TeleportToSourceSpawnerCommand, Command, minFreeSpaceRadius)
};

}  // namespace orvane::common
