#pragma once
#include <string>

#include "engine/data/LayerSet.hpp"
#include "orvane/common/actions/TargetCommand.hpp"
#include "orvane/common/movement/OverlapCone.hpp"

namespace orvane::gralmok {

// The target search of ranged skills: at each check, the best living
// character in a cone in front of the caster is locked on the caster's
// target controller and reported, so the skill's reaction goes to that one
// character. The cone's length is the skill's range parameter, or
// baseLength when the skill's numbers do not name it. No line of sight is
// asked for.
class RangedTargetCommand : public common::TargetCommand {
 public:
  static constexpr float kAngle = 45.0f;
  static constexpr float kPrecision = 0.5f;

  float baseLength = 1.0f;
  float baseRadius = 0.5f;
  engine::LayerSet targetLayers;
  std::string rangeParameterName;

 protected:
  void OnInitialize() override;
  void FindTargets() override;

 private:
  // 0 without the skill's numbers in the context.
  float GetRange(const std::string& name) const;

  common::OverlapCone cone_;

  ENGINE_FIELDS_WITH_BASE(RangedTargetCommand, TargetCommand, baseLength, baseRadius, targetLayers,
                          rangeParameterName)
};

}  // namespace orvane::gralmok
