#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

class Physics;
class Rigidbody;

// Base of the colliders: a shape on an object, solid or a trigger. Without a
// rigid body on its object it is static (it follows its transform when the
// game moves it); with one it is that body's shape. Fields are read at every
// fixed step, so changing them takes effect at the next one.
class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};
  PhysicsMaterial material;
  // Part of the static geometry a navigation mesh is built from.
  bool navigationStatic = false;
  ENGINE_FIELDS(Collider, isTrigger, center, material, navigationStatic)

  // The shape in the object's axes, scaled by the object's world scale.
  virtual ShapeDef Shape(glm::vec3 scale) const = 0;

  BodyId Body() const { return body_; }
  // The rigid body this collider is the shape of, if any.
  Rigidbody* AttachedRigidbody() const;
  // World-space bounds and nearest point (the point itself when inside).
  void Bounds(glm::vec3& min, glm::vec3& max) const;
  glm::vec3 ClosestPoint(glm::vec3 point) const;
  // The body's layer and pose as of the last sync.
  glm::vec3 BodyPosition() const;

  // Brings the body to the fields and the transform.
  virtual void Sync();
  // Writes a simulated body's pose back to the transform.
  void WriteBack();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  Collider(const Collider& o);
  Collider& operator=(const Collider& o);

  Physics* physics_ = nullptr;
  BodyId body_;
  std::uint64_t key_ = 0;

 private:
  // The rigid bodies a collider's kind and group follow, found in one walk:
  // its own object's (enabled or not) and the nearest one above it.
  struct BodyLinks {
    Rigidbody* own = nullptr;
    Rigidbody* above = nullptr;
  };
  BodyLinks FindBodyLinks() const;
  // The links as of the world's last change of shape: found again only
  // after a component came or went or a parent changed.
  const BodyLinks& Links();
  static Rigidbody* Attached(const BodyLinks& links);
  BodyKind WantedKind(const BodyLinks& links) const;
  std::uint64_t WantedGroup(const BodyLinks& links) const;
  void CreateBody();
  // A rigid body came onto the object: the one found before may not be its
  // first any more.
  friend class Rigidbody;
  void ForgetOwnBody() { ownBodyKnown_ = false; }

  // The transform's world pose as of the last sync, and what it was worked
  // out from.
  PoseWatch poseWatch_;
  BodyLinks links_;
  std::uint64_t linksVersion_ = 0;
  glm::vec3 worldScale_{1.0f};
  glm::vec3 worldPosition_{0.0f};
  glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  ShapeDef applied_;
  glm::vec3 lastPosition_{0.0f};
  glm::quat lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  int lastLayer_ = -1;
  std::uint64_t lastGroup_ = 0;
  bool lastTrigger_ = false;
  BodyKind lastKind_ = BodyKind::Static;
  PhysicsMaterial lastMaterial_;
  // The object's own rigid body as last looked for (a destroyed one reads
  // as gone, and it is looked for again).
  mutable Ref<Rigidbody> ownBody_;
  mutable bool ownBodyKnown_ = false;
};

}  // namespace engine
