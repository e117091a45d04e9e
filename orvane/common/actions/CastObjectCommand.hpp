#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

// Moves an object in a straight line for `duration` seconds, from a start to
// an end point given as offsets along a handle's right, up and forward axes,
// scaling it on the way. Attached, the path rides along with the handle; in
// world space it is fixed at the moment of the cast. The moving object is
// published under "castObject" for the later commands of the run.
class CastObjectCommand : public Command {
 public:
  float Duration() const override { return duration; }

  float duration = 0.0f;
  bool castInWorldSpace = false;
  // In world space: turned like the handle instead of toward the end point.
  bool useHandleRotation = false;
  HandleType handle = HandleType::None;
  glm::vec3 startScale{0.0f};
  glm::vec3 endScale{0.0f};
  glm::vec3 startPosition{0.0f};
  glm::vec3 endPosition{0.0f};
  // Made at initialisation when the template sets none.
  engine::Ref<engine::Object> castableObject;

  engine::Transform* CastTransform() const {
    engine::Object* o = castableObject.Get();
    return o ? &o->GetTransform() : nullptr;
  }

 protected:
  void OnInitialize() override;
  void OnExecute(const ActionParamsPtr& params) override;
  void OnStopAndReset() override;

 private:
  // An object that is gone (destroyed with a character it rode on) is
  // replaced by a new empty one.
  engine::Transform& EnsureCastObject();
  glm::vec3 Interpolate(const glm::vec3& from, const glm::vec3& to) const;
  engine::Routine CastObject();

  float elapsedTime_ = 0.0f;
  glm::vec3 pathStart_{0.0f};
  glm::vec3 pathEnd_{0.0f};
  engine::RoutineHandle castRoutine_;

  ENGINE_FIELDS_WITH_BASE(CastObjectCommand, Command, duration, castInWorldSpace, useHandleRotation, handle,
                          startScale, endScale, startPosition, endPosition, castableObject)
};

}  // namespace orvane::common
