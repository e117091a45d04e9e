#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace engine {
class Collider;
}
namespace orvane::common {
class CharacterCache;
class CharacterMovementController;
}  // namespace orvane::common

namespace orvane::gralmok {

// Walks the character to its locked target as a joystick would: turning
// towards it and walking forward until the bodies are close, standing still
// once the lock is lost.
class FollowController : public engine::Component {
 public:
  // The inputs one frame of following gives for the target.
  struct Inputs {
    float forward = 0.0f;
    float rotation = 0.0f;
  };
  Inputs Steer() const;
  bool IsCloseEnough() const;
  bool IsFollowing() const { return followed_.Get() != nullptr; }

  void OnStart() override;
  void OnFrame() override;

  // Gap between the two bodies below which the character stops walking.
  float stopDistance = 0.8f;

 private:
  void StartFollowing(common::CharacterCache* target);
  void StopFollowing();

  engine::Ref<common::CharacterCache> cache_;
  engine::Ref<common::CharacterMovementController> mover_;
  engine::Ref<common::CharacterCache> followed_;
  engine::Ref<engine::Collider> targetCollider_;
  engine::Ref<engine::Collider> ownCollider_;

  ENGINE_FIELDS(FollowController, stopDistance)
};

}  // namespace orvane::gralmok
