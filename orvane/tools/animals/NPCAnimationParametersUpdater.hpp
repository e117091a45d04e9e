#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/tools/animals/NPCLiveUpdater.hpp"

namespace orvane::gralmok {

// The current animal's walk and run thresholds, changed live.
class NPCAnimationParametersUpdater : public NPCLiveUpdater {
 public:
  using NPCLiveUpdater::SetRunSpeed;
  using NPCLiveUpdater::SetWalkSpeed;

  ENGINE_FIELDS(NPCAnimationParametersUpdater)
};

}  // namespace orvane::gralmok
