#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/physics/CharacterMover.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactHandler.hpp"

namespace engine {

// An upright capsule moved by Move: it slides along walls, climbs steps up
// to stepOffset, stops at slopes steeper than slopeLimit and keeps skinWidth
// off every surface. It pushes nothing and nothing pushes it; triggers and
// queries see it as a collider. The object's scale scales the capsule
// (height by y, radius by the larger of x and z).
class CharacterController : public Collider {
 public:
  float height = 2.0f;
  float radius = 0.5f;
  float slopeLimit = 45.0f;
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;
  ENGINE_FIELDS_WITH_BASE(CharacterController, Collider, height, radius, slopeLimit, stepOffset, skinWidth,
                          minMoveDistance)

  CharacterController() = default;
  CharacterController(const CharacterController& o);
  CharacterController& operator=(const CharacterController& o);
  ~CharacterController() override;

  // Moves by a displacement now; the transform follows.
  std::uint8_t Move(glm::vec3 displacement);
  // Walks at a horizontal speed (units per second) with gravity over the
  // frame's time; true when grounded.
  bool SimpleMove(glm::vec3 speed);
  bool IsGrounded() const { return mover_ && mover_->IsGrounded(); }
  std::uint8_t Flags() const { return mover_ ? mover_->Flags() : std::uint8_t{kCollisionNone}; }
  // The displacement of the last move per second.
  glm::vec3 Velocity() const { return mover_ ? mover_->Velocity() : glm::vec3(0.0f); }

  // Every surface met during a move; also sent to OnControllerHit of the
  // object's contact handlers.
  Callbacks<const ControllerColliderHit&> onHit;

  ShapeDef Shape(glm::vec3 scale) const override;
  void Sync() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  CharacterMoverDef MakeDef() const;
  // The settings and the pose the mover's settings were last worked out
  // from: Sync runs at every move and every step, and the character's
  // settings hardly ever change.
  struct DefInputs {
    float height, radius, slopeLimit, stepOffset, skinWidth, minMoveDistance;
    glm::vec3 center;
    int layer;
    bool operator==(const DefInputs&) const = default;
  };
  DefInputs Inputs() const;
  std::optional<DefInputs> defInputs_;
  PoseWatch defPoseWatch_;
  void OnMoverHit(const ControllerHit& hit);
  float FrameTime() const;

  // The contact handlers of the object, in their order, with their place
  // among its components. A character meets the ground at every move and
  // carries a few dozen components: walking them with a cast each was most
  // of what a hit cost. The list holds while the object's components are
  // the ones it was found among (Object::ComponentsVersion).
  struct HitReceiver {
    Component* component;
    ContactHandler* handler;
    std::size_t at;
  };
  bool HitReceiversHold() const { return receiversVersion_ == GetObject().ComponentsVersion(); }
  void FindHitReceivers();

  std::vector<HitReceiver> receivers_;
  std::uint64_t receiversVersion_ = 0;  // the components version they were found at; 0: never
  std::uint64_t receiversFound_ = 0;    // counts the times they were found again

  std::unique_ptr<CharacterMover> mover_;
  // A mover whose controller was destroyed by a hit handler while it moved:
  // it is still on the stack, so it goes with this component instead.
  std::unique_ptr<CharacterMover> retired_;
  bool moving_ = false;
  glm::vec3 lastWritten_{0.0f};
};

}  // namespace engine
