/*
 * Samples an animal's pose and velocity on its owner and plays the samples back on the other
 * copies. Interpolation sets only the targets and the agent's velocity; OnLateFrame then moves the
 * transform toward those targets, so the pose is smoothed twice.
 */
#include "orvane/network/NetworkNPCMovement.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/network/NetworkSendRateManager.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkNPCMovement);
ENGINE_TYPE(NetworkNPCMovement);

void NetworkNPCMovement::OnCreate() {
  NetworkSnapshotController::OnCreate();
  agent_ = engine::Ref<common::NavMeshAgentController>(GetComponent<common::NavMeshAgentController>());
}

void NetworkNPCMovement::OnEnable() {
  NetworkSnapshotController::OnEnable();
  targetPosition_ = GetTransform().Position();
  targetRotation_ = GetTransform().Rotation();
}

void NetworkNPCMovement::OnLateFrame() {
  // Set before the ownership test, so the owner and the copies both follow the manager's current
  // rate.
  snapshotRate = NetworkSendRateManager::Instance()->npcSnapshotRate();
  if (IsMine()) return;
  // The owner's snapshots alone move this copy, also while it waits for
  // its first pair.
  if (common::NavMeshAgentController* agent = agent_.Get()) agent->ForgetDestination();
  if (!HasAppliedSnapshot()) return;
  // The share of the remaining gap closed this frame: 0.1 at 0.02 s, and the whole gap from 0.2 s
  // on, where the clamp keeps a long frame from overshooting the target.
  const float f = std::clamp(GetWorld().GetTime().deltaTime * kEaseRate, 0.0f, 1.0f);
  engine::Transform& t = GetTransform();
  t.SetPositionAndRotation(glm::mix(t.Position(), targetPosition_, f),
                           glm::slerp(t.Rotation(), targetRotation_, f));
}

NPCSnapshot NetworkNPCMovement::CreateSnapshot() {
  NPCSnapshot s;
  s.position = GetTransform().Position();
  s.rotation = GetTransform().Rotation();
  if (const common::NavMeshAgentController* agent = agent_.Get()) s.velocity = agent->Velocity();
  return s;
}

void NetworkNPCMovement::ApplySnapshot(const NPCSnapshot& s) {
  GetTransform().SetPositionAndRotation(s.position, s.rotation);
  if (common::NavMeshAgentController* agent = agent_.Get()) agent->SetVelocity(s.velocity);
}

void NetworkNPCMovement::InterpolateSnapshots(const NPCSnapshot& from, const NPCSnapshot& to, float t) {
  // Held to the pair, so a late next snapshot leaves the targets at the newer pose rather than
  // beyond it.
  t = std::clamp(t, 0.0f, 1.0f);
  targetPosition_ = glm::mix(from.position, to.position, t);
  targetRotation_ = glm::slerp(from.rotation, to.rotation, t);
  if (common::NavMeshAgentController* agent = agent_.Get())
    agent->SetVelocity(glm::mix(from.velocity, to.velocity, t));
}

}  // namespace orvane::network
