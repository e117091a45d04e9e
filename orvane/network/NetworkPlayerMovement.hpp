#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.hpp"
#include "orvane/network/NetworkSnapshotController.hpp"
#include "orvane/network/PlayerSnapshot.hpp"

namespace orvane::common {
class IMovementController;
}

namespace orvane::network {

// A player character's movement over the network. The owner samples its
// transform and mover; every other copy takes the interpolated velocity and
// turn at once and eases its transform toward the interpolated pose at
// lerpStrength per second.
class NetworkPlayerMovement : public NetworkSnapshotController<PlayerSnapshot> {
 public:
  NetworkPlayerMovement() = default;
  NetworkPlayerMovement(const NetworkPlayerMovement& o)
      : NetworkSnapshotController(o), lerpStrength(o.lerpStrength) {}
  NetworkPlayerMovement& operator=(const NetworkPlayerMovement& o) {
    NetworkSnapshotController::operator=(o);
    lerpStrength = o.lerpStrength;
    return *this;
  }

  void OnCreate() override;
  // Takes the place of the networked behaviour's own: a copy switched on
  // again starts from where it stands.
  void OnEnable() override;
  void OnLateFrame() override;

  const glm::vec3& TargetPosition() const { return targetPosition_; }
  const glm::quat& TargetRotation() const { return targetRotation_; }

  float lerpStrength = 10.0f;

 protected:
  PlayerSnapshot CreateSnapshot() override;
  void ApplySnapshot(const PlayerSnapshot& snapshot) override;
  void InterpolateSnapshots(const PlayerSnapshot& from, const PlayerSnapshot& to, float t) override;

 private:
  common::IMovementController* Mover() const;

  engine::Ref<engine::Component> moverComponent_;
  common::IMovementController* mover_ = nullptr;
  glm::vec3 targetPosition_{0.0f};
  glm::quat targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};

  ENGINE_FIELDS_WITH_BASE(NetworkPlayerMovement, NetworkBehaviour, snapshotRate, extraDelay, paused,
                          lerpStrength)
};

}  // namespace orvane::network
