#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/LayerSet.hpp"
#include "orvane/common/actions/TargetCommand.hpp"

namespace orvane::common {

// The area search: for `duration` seconds it reports every object inside a
// sphere around a handle of the context's target (for a skill's own action,
// the caster). The sphere's size and the search time come from the skill's
// numbers when the template names them, from the template otherwise.
class SphereCastCommand : public TargetCommand {
 public:
  float Duration() const override { return duration; }

  std::string durationParamName;
  // Replaced at every execution by the resolved time, which so becomes the
  // fallback of later executions.
  float duration = 0.0f;
  std::string diameterParameterName;
  // The sphere's diameter in units of the origin's mean scale.
  float diameterScale = 0.0f;
  HandleType handle = HandleType::None;
  engine::LayerSet layerMask;
  bool allowSelfTarget = false;
  bool allowAddingMultipleTimes = false;

  // The sphere of the running execution; a radius of 0 while reset.
  glm::vec3 Centre() const;
  float Radius() const;

 protected:
  void OnExecute(const ActionParamsPtr& params) override;
  void OnStopAndReset() override;
  void FindTargets() override;
  // The search with the given report mode.
  void Search(bool ignorePrevious);

 private:
  float ResolveDuration(const ActionParams& params, const std::string& name) const;

  engine::Ref<engine::Transform> origin_;

  ENGINE_FIELDS_WITH_BASE(SphereCastCommand, TargetCommand, durationParamName, duration,
                          diameterParameterName, diameterScale, handle, layerMask, allowSelfTarget,
                          allowAddingMultipleTimes)
};

// The same search, whose reports never count an object seen at the last
// check again.
class TargetInSphereCommand : public SphereCastCommand {
 protected:
  void FindTargets() override { Search(false); }

  ENGINE_FIELDS_WITH_BASE(TargetInSphereCommand, SphereCastCommand)
};

}  // namespace orvane::common
