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
// game moves it); with one it is that body's shape. A setting changed takes
// effect at the next fixed step: every setter, and data written through the
// declared fields, notes the change, so a collider whose settings, layer and
// pose stayed as they were costs a step next to nothing.
class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { Change(isTrigger_, trigger); }
  glm::vec3 Center() const { return center_; }
  void SetCenter(glm::vec3 center) { Change(center_, center); }
  const PhysicsMaterial& Material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& material) { Change(material_, material); }
  // Part of the static geometry a navigation mesh is built from; read only
  // when one is built.
  bool navigationStatic = false;
  ENGINE_FIELDS(Collider, isTrigger_, center_, material_, navigationStatic)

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
  // Whether the simulation moves its body (as of the last sync).
  bool Simulated() const { return lastKind_ == BodyKind::Dynamic; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  Collider(const Collider& o);
  Collider& operator=(const Collider& o);

  // Sets a setting the body is made from and notes that it changed.
  template <class T>
  void Change(T& setting, const T& value) {
    setting = value;
    ++settingsVersion_;
  }
  void FieldsVisited() { ++settingsVersion_; }

  Physics* physics_ = nullptr;
  BodyId body_;
  std::uint64_t key_ = 0;

 private:
  // Whether the body is as the last sync left it, with nothing that sync
  // reads changed since: no setting, layer or pose, and no rigid body to
  // follow.
  bool InSync(const Transform& t);
  // Whether it has no rigid body to follow, on its object or above it.
  bool StandsAlone(const Transform& t);

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  PhysicsMaterial material_;
  // Counts the changes of settings; the last sync saw syncedVersion_.
  std::uint32_t settingsVersion_ = 1;
  std::uint32_t syncedVersion_ = 0;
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
