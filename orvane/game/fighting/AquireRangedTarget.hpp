#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/data/LayerSet.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/movement/OverlapCone.hpp"

namespace orvane::gralmok {

// Locks a target for a ranged skill: the best character in a cone in front
// of the caster, as long as the skill's range, unless the caster already has
// one locked.
class AquireRangedTarget : public common::Command {
 public:
  static constexpr float ConeAngle = 45.0f;
  static constexpr float ConePrecision = 0.5f;

  AquireRangedTarget() = default;
  AquireRangedTarget(const AquireRangedTarget& o)
      : Command(o),
        rangeParameterName(o.rangeParameterName),
        TargetLayerMask(o.TargetLayerMask),
        coneCheckLength(o.coneCheckLength),
        coneCheckBaseRadius(o.coneCheckBaseRadius),
        coneCheckBaseOffset(o.coneCheckBaseOffset) {}
  AquireRangedTarget& operator=(const AquireRangedTarget& o) {
    Command::operator=(o);
    rangeParameterName = o.rangeParameterName;
    TargetLayerMask = o.TargetLayerMask;
    coneCheckLength = o.coneCheckLength;
    coneCheckBaseRadius = o.coneCheckBaseRadius;
    coneCheckBaseOffset = o.coneCheckBaseOffset;
    return *this;
  }

  const common::OverlapCone& Cone() const { return cone_; }

  std::string rangeParameterName;
  engine::LayerSet TargetLayerMask;
  // Also the distance scale of the score, whatever the range.
  float coneCheckLength = 0.0f;
  float coneCheckBaseRadius = 0.0f;
  // The cone's tip: x along the caster's right, y up, z forward.
  glm::vec3 coneCheckBaseOffset{0.0f};

 protected:
  void OnInitialize() override;
  void OnExecute(const common::ActionParamsPtr& params) override;

 private:
  common::OverlapCone cone_;

  ENGINE_FIELDS_WITH_BASE(AquireRangedTarget, Command, rangeParameterName, TargetLayerMask, coneCheckLength,
                          coneCheckBaseRadius, coneCheckBaseOffset)
};

}  // namespace orvane::gralmok
