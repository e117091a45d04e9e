/*
 * Turns the object by speed times the frame's time, in an endless routine that OnEnable starts and
 * OnDisable ends, since the loop has no exit.
 */
#include "orvane/common/movement/RotateTransform.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace orvane::common {

ENGINE_COMPONENT(RotateTransform);
ENGINE_TYPE(RotateTransform);

void RotateTransform::OnEnable() { StartRoutine(RotateCor()); }

void RotateTransform::OnDisable() { StopAllRoutines(); }

engine::Routine RotateTransform::RotateCor() {
  for (;;) {
    co_await engine::WaitEndOfFrame{};
    GetTransform().Rotate(speed * GetWorld().GetTime().deltaTime);
  }
}

}  // namespace orvane::common
