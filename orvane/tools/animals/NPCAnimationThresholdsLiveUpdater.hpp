#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Tunes the gait thresholds of one animal type in the game's configuration,
// driven by hand from the inspector: `loadValues` reads them into the three
// fields and `updateValues` writes the fields back, each on the next frame
// (loading first when both are set). Every animal of the type follows.
class NPCAnimationThresholdsLiveUpdater : public engine::Component {
 public:
  void OnFrame() override;

  std::string npcType;
  float WalkSlowThreshold = 1.0f;
  float WalkFastThreshold = 2.0f;
  float RunThreshold = 3.0f;
  bool loadValues = false;
  bool updateValues = false;

  ENGINE_FIELDS(NPCAnimationThresholdsLiveUpdater, npcType, WalkSlowThreshold, WalkFastThreshold,
                RunThreshold, loadValues, updateValues)
};

}  // namespace orvane::gralmok
