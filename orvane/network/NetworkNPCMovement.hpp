#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.hpp"
#include "orvane/network/NPCSnapshot.hpp"
#include "orvane/network/NetworkSnapshotController.hpp"

namespace orvane::common {
class NavMeshAgentController;
}

namespace orvane::network {

// An animal's movement over the network. The owner samples its transform
// and navigation velocity; every other copy, once it has applied its first
// sample, takes the interpolated velocity at once and eases its transform
// toward the interpolated pose (a fifth of a second's catch-up). A copy
// that is not the owner's walks no path of its own.
class NetworkNPCMovement : public NetworkSnapshotController<NPCSnapshot> {
 public:
  static constexpr float kEaseRate = 5.0f;

  void OnCreate() override;
  // Also when a pooled instance comes back: its targets start where it stands.
  void OnEnable() override;
  void OnLateFrame() override;

  const glm::vec3& TargetPosition() const { return targetPosition_; }
  const glm::quat& TargetRotation() const { return targetRotation_; }

 protected:
  NPCSnapshot CreateSnapshot() override;
  void ApplySnapshot(const NPCSnapshot& snapshot) override;
  void InterpolateSnapshots(const NPCSnapshot& from, const NPCSnapshot& to, float t) override;

 private:
  engine::Ref<common::NavMeshAgentController> agent_;
  glm::vec3 targetPosition_{0.0f};
  glm::quat targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};

  ENGINE_FIELDS_WITH_BASE(NetworkNPCMovement, NetworkBehaviour, snapshotRate, extraDelay, paused)
};

}  // namespace orvane::network
