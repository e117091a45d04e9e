/*
 * Samples the owner's transform and mover into snapshots and plays them back on other copies in
 * two stages. InterpolateSnapshots, reached from the base's OnFrame, feeds the mover but only
 * stores a target pose; OnLateFrame then moves the transform part of the way there.
 */
#include "orvane/network/NetworkPlayerMovement.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/network/NetworkSendRateManager.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkPlayerMovement);
ENGINE_TYPE(NetworkPlayerMovement);

void NetworkPlayerMovement::OnCreate() {
  NetworkSnapshotController::OnCreate();
  mover_ = GetComponent<common::IMovementController>();
  // The interface pointer alone cannot tell whether its component still exists, so a Ref to the
  // same object is kept and Mover() asks it first.
  moverComponent_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(mover_));
}

common::IMovementController* NetworkPlayerMovement::Mover() const {
  return moverComponent_.Get() ? mover_ : nullptr;
}

void NetworkPlayerMovement::OnEnable() {
  // Without this, a copy with no new snapshots would ease toward the origin or a target left from
  // before it was switched off.
  targetPosition_ = GetTransform().Position();
  targetRotation_ = GetTransform().Rotation();
}

void NetworkPlayerMovement::OnLateFrame() {
  snapshotRate = NetworkSendRateManager::Instance()->playerSnapshotRate();
  if (IsMine()) return;
  // At strength 10 a frame of 0.02 s covers 0.2 of the remaining way; the clamp stops a frame
  // longer than 0.1 s from overshooting.
  const float f = std::clamp(GetWorld().GetTime().deltaTime * lerpStrength, 0.0f, 1.0f);
  engine::Transform& t = GetTransform();
  t.SetPositionAndRotation(glm::mix(t.Position(), targetPosition_, f),
                           glm::slerp(t.Rotation(), targetRotation_, f));
}

PlayerSnapshot NetworkPlayerMovement::CreateSnapshot() {
  PlayerSnapshot s;
  s.position = GetTransform().Position();
  s.rotation = GetTransform().Rotation();
  if (common::IMovementController* mover = Mover()) {
    s.velocity = mover->Velocity();
    s.movementRotation = mover->Rotation();
  }
  return s;
}

void NetworkPlayerMovement::ApplySnapshot(const PlayerSnapshot& s) {
  GetTransform().SetPositionAndRotation(s.position, s.rotation);
  if (common::IMovementController* mover = Mover()) {
    mover->SetVelocity(s.velocity);
    mover->SetRotation(s.movementRotation);
  }
}

void NetworkPlayerMovement::InterpolateSnapshots(const PlayerSnapshot& from, const PlayerSnapshot& to,
                                                 float t) {
  // The playback fraction can lie outside 0 to 1; clamping holds the nearer sample instead of
  // extrapolating.
  t = std::clamp(t, 0.0f, 1.0f);
  targetPosition_ = glm::mix(from.position, to.position, t);
  targetRotation_ = glm::slerp(from.rotation, to.rotation, t);
  if (common::IMovementController* mover = Mover()) {
    mover->SetVelocity(glm::mix(from.velocity, to.velocity, t));
    mover->SetRotation(from.movementRotation + (to.movementRotation - from.movementRotation) * t);
  }
}

}  // namespace orvane::network
