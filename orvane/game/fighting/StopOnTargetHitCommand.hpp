#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.hpp"
#include "engine/data/LayerSet.hpp"
#include "orvane/common/actions/TargetCommand.hpp"
#include "orvane/game/fighting/SetVelocityCommand.hpp"

namespace orvane::gralmok {

// Ends a push when the caster runs into something: while the velocity
// command of the same action pushes, a sphere placed from a handle of the
// caster is checked; whatever it touches (never the caster's own colliders)
// is reported, and the first check that touches anything stops the push and
// this command's checking.
class StopOnTargetHitCommand : public common::TargetCommand {
 public:
  static constexpr engine::LayerMask kDefaultLayers = 1u << 11;

  float Duration() const override;

  engine::Ref<SetVelocityCommand> velocityCommand;
  common::HandleType handle = common::HandleType::None;
  // x along the attach point's right, y its up, z its forward.
  glm::vec3 hitCheckOffset{0.0f};
  engine::LayerSet layerMask{kDefaultLayers};
  float sphereRadius = 1.0f;

  // The check sphere's centre for the running execution.
  glm::vec3 Centre() const;

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;
  void OnStopAndReset() override;
  void FindTargets() override;

 private:
  engine::Transform* GetOrigin(const common::ActionParams& params, common::CharacterCache& source) const;
  static glm::vec3 GetLocalOffset(const engine::Transform& t, const glm::vec3& offset);

  engine::Ref<engine::Transform> origin_;
  engine::Ref<common::CharacterCache> source_;

  ENGINE_FIELDS_WITH_BASE(StopOnTargetHitCommand, TargetCommand, velocityCommand, handle, hitCheckOffset,
                          layerMask, sphereRadius)
};

}  // namespace orvane::gralmok
