#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "engine/physics/Collider.hpp"

namespace orvane::common {

// Tilts the character's model along the ground under it and keeps it seated
// on the collider. It samples the ground a few times a second while the
// model moves (short rays down from the probes) and eases the model toward
// the sampled normal every frame; the collider and the root never tilt.
class AdjustToSlopes : public engine::Component {
 public:
  AdjustToSlopes() = default;
  AdjustToSlopes(const AdjustToSlopes& o)
      : Component(o),
        characterCollider(o.characterCollider),
        maxSlopeAngle(o.maxSlopeAngle),
        refreshInterval(o.refreshInterval),
        probeLength(o.probeLength),
        alignSpeed(o.alignSpeed),
        groundLayers(o.groundLayers),
        probes(o.probes),
        model(o.model) {}
  AdjustToSlopes& operator=(const AdjustToSlopes& o) {
    characterCollider = o.characterCollider;
    maxSlopeAngle = o.maxSlopeAngle;
    refreshInterval = o.refreshInterval;
    probeLength = o.probeLength;
    alignSpeed = o.alignSpeed;
    groundLayers = o.groundLayers;
    probes = o.probes;
    model = o.model;
    return *this;
  }

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

  // The sum of the usable ground normals under the probes; world up when none.
  glm::vec3 GetGroundNormal() const;

  engine::Ref<engine::Collider> characterCollider;
  float maxSlopeAngle = 45.0f;
  float refreshInterval = 0.2f;
  float probeLength = 0.2f;
  float alignSpeed = 5.0f;
  engine::LayerSet groundLayers;  // by bits or by layer names
  std::vector<engine::Ref<engine::Transform>> probes;
  engine::Ref<engine::Transform> model;

 private:
  glm::vec3 GetColliderBottom() const;
  // The bottom of the collider standing at `collider` turned by `rotation`
  // (its world rotation, when the caller already has it).
  glm::vec3 ColliderBottom(const engine::Transform& collider, const glm::quat& rotation) const;
  void TakeColliderSizes();

  double lastRefreshTime_ = 0.0;
  glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
  glm::vec3 modelOffset_{0.0f};
  glm::vec3 lastPosition_{0.0f};
  float colliderRadius_ = 0.0f;
  float colliderHeight_ = 0.0f;
  glm::vec3 colliderCenter_{0.0f};
  engine::Ref<engine::Transform> colliderTransform_;
  // What the last eased frame read, noted before it wrote: while none of it
  // changed (the model, the collider and their ancestors, the frame time,
  // the speed), a frame would write the very pose it wrote then.
  bool Settled(const engine::Transform& m, const engine::Transform* collider, float deltaTime) const;
  // One step of easing the model toward the ground normal and the collider.
  void Ease(engine::Transform* m, const engine::Transform* collider, const glm::vec3& position,
            float deltaTime);
  engine::PoseWatch modelWatch_;
  engine::PoseWatch colliderWatch_;
  const engine::Transform* easedCollider_ = nullptr;
  float easedDeltaTime_ = 0.0f;
  float easedAlignSpeed_ = 0.0f;
  glm::vec3 easedPosition_{0.0f};

  ENGINE_FIELDS(AdjustToSlopes, characterCollider, maxSlopeAngle, refreshInterval, probeLength, alignSpeed,
                groundLayers, probes, model)
};

}  // namespace orvane::common
