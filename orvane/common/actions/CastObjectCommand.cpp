/*
 * Moves an object along a straight path: execution works out both end points in the space the
 * object will live in, then a routine sets its position and scale frame by frame from the elapsed
 * time. A world-space cast has no parent, so its local values are world values, while an attached
 * cast uses the offsets unchanged under its anchor. The reset hides the object and zeroes the
 * clock, which the next run needs in order to begin at the start point.
 */
#include "orvane/common/actions/CastObjectCommand.hpp"

#include "engine/core/VectorMath.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/HandleData.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CastObjectCommand);
ENGINE_TYPE(CastObjectCommand);

engine::Transform& CastObjectCommand::EnsureCastObject() {
  if (engine::Transform* t = CastTransform()) return *t;
  engine::Object* made = engine::Object::Create(GetWorld(), "CastableObject", mTransform);
  castableObject = made;
  return made->GetTransform();
}

void CastObjectCommand::OnInitialize() {
  engine::Transform& cast = EnsureCastObject();
  if (cast.Parent() != mTransform) cast.SetParent(mTransform);
}

// Linear in the elapsed share: with duration 2 and elapsedTime_ 0.5, going from 0 to 8 gives 2. It
// is called only while duration is greater than elapsedTime_, so a zero duration never reaches the
// division.
glm::vec3 CastObjectCommand::Interpolate(const glm::vec3& from, const glm::vec3& to) const {
  return from + (to - from) * (elapsedTime_ / duration);
}

void CastObjectCommand::OnExecute(const ActionParamsPtr& params) {
  engine::Transform* anchor = GetHandle(handle, params.get());
  engine::Transform& cast = EnsureCastObject();
  cast.GetObject().SetActive(true);
  glm::vec3 origin(0.0f), right(1.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f), forward(0.0f, 0.0f, 1.0f);
  if (anchor) {
    origin = anchor->Position();
    right = anchor->Right();
    up = anchor->Up();
    forward = anchor->Forward();
  }
  // Without an anchor even an attached cast lands here, and the default axes make its offsets
  // plain world coordinates.
  if (castInWorldSpace || !anchor) {
    cast.SetParent(nullptr);
    pathStart_ = origin + right * startPosition.x + up * startPosition.y + forward * startPosition.z;
    pathEnd_ = origin + right * endPosition.x + up * endPosition.y + forward * endPosition.z;
    // End points that coincide give no direction to look along, so the object then keeps the
    // rotation it had.
    if (useHandleRotation) {
      cast.SetLocalRotation(engine::vec::LookRotation(forward, up));
    } else if (!engine::vec::ApproxEqual(pathStart_, pathEnd_)) {
      // Faces along its path, from where it starts.
      cast.SetLocalRotation(engine::vec::LookRotation(pathEnd_ - pathStart_));
    }
  } else {
    cast.SetParent(anchor);
    pathStart_ = startPosition;
    pathEnd_ = endPosition;
    cast.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  cast.SetLocalScale(startScale);
  params->Set(HandleData::CAST_OBJECT, engine::Ref<engine::Transform>(&cast));
  castRoutine_ = StartRoutine(CastObject());
}

void CastObjectCommand::OnStopAndReset() {
  if (engine::Transform* cast = CastTransform()) {
    cast->GetObject().SetActive(false);
    // Back under the command, so it does not go with a character it rode on.
    cast->SetParent(mTransform);
  }
  elapsedTime_ = 0.0f;
  StopRoutine(castRoutine_);
}

engine::Routine CastObjectCommand::CastObject() {
  while (duration > elapsedTime_) {
    engine::Transform* cast = CastTransform();
    // The object can be destroyed between two frames, so it is looked up anew in each one, and its
    // loss ends the routine.
    if (!cast) co_return;
    // Placed before the time is added, so the first step shows the object exactly at its start
    // point.
    cast->SetLocalPosition(Interpolate(pathStart_, pathEnd_));
    cast->SetLocalScale(Interpolate(startScale, endScale));
    elapsedTime_ += GetWorld().GetTime().deltaTime;
    co_await engine::WaitFrame{};
  }
  co_await engine::WaitFrame{};
}

}  // namespace orvane::common
