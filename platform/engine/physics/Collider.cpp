#include "engine/physics/Collider.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

ENGINE_TYPE(Collider);

// The settings are listed once, in the assignment; the runtime state of the
// copy starts fresh.
Collider::Collider(const Collider& o) : Component(o) { *this = o; }

Collider& Collider::operator=(const Collider& o) {
  Change(isTrigger_, o.isTrigger_);
  Change(center_, o.center_);
  Change(material_, o.material_);
  navigationStatic = o.navigationStatic;
  return *this;
}

Collider::BodyLinks Collider::FindBodyLinks() const {
  BodyLinks links;
  // Walking a character's score of components at every step was most of a
  // standing collider's sync: the object's body is looked for again only
  // after a rigid body came onto the object or the one found was destroyed.
  if (!ownBodyKnown_ || ownBody_.Expired()) {
    const Object& o = GetObject();
    // Only this collider: the common static case.
    ownBody_ = o.ComponentCount() > 1 ? GetComponent<Rigidbody>() : nullptr;
    ownBodyKnown_ = true;
  }
  links.own = ownBody_.Get();
  if (const Transform* parent = GetTransform().Parent())
    links.above = parent->GetObject().GetComponentInParent<Rigidbody>();
  return links;
}

const Collider::BodyLinks& Collider::Links() {
  const std::uint64_t version = GetWorld().Objects().ShapeVersion();
  if (version != linksVersion_) {
    links_ = FindBodyLinks();
    linksVersion_ = version;
  }
  return links_;
}

Rigidbody* Collider::Attached(const BodyLinks& links) {
  return links.own && links.own->IsActiveAndEnabled() ? links.own : nullptr;
}

Rigidbody* Collider::AttachedRigidbody() const {
  if (GetObject().ComponentCount() <= 1) return nullptr;
  if (Rigidbody* rb = GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled()) return rb;
  return nullptr;
}

BodyKind Collider::WantedKind(const BodyLinks& links) const {
  if (Rigidbody* rb = Attached(links)) {
    if (rb->PrimaryCollider() == this) return rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    return BodyKind::Kinematic;  // more colliders of the body follow it
  }
  // Under a moving body, a collider follows it and still reports contacts.
  if (links.above && links.above->IsActiveAndEnabled()) return BodyKind::Kinematic;
  return BodyKind::Static;
}

std::uint64_t Collider::WantedGroup(const BodyLinks& links) const {
  // One group per moving body: its object's colliders and its children's.
  const Object& o = GetObject();
  // A body on an inactive object is not its group's owner.
  Rigidbody* owner = o.ActiveInHierarchy() && links.own ? links.own : links.above;
  return owner ? owner->GetObject().InstanceId() : o.InstanceId();
}

void Collider::CreateBody() {
  Transform& t = GetTransform();
  BodyDef d;
  applied_ = Shape(t.LossyScale());
  d.shape = applied_;
  const BodyLinks links = FindBodyLinks();
  d.kind = lastKind_ = WantedKind(links);
  d.position = lastPosition_ = t.Position();
  d.rotation = lastRotation_ = t.Rotation();
  d.layer = lastLayer_ = GetObject().Layer();
  d.trigger = lastTrigger_ = isTrigger_;
  d.material = lastMaterial_ = material_;
  d.user = key_;
  d.group = lastGroup_ = WantedGroup(links);
  if (Rigidbody* rb = Attached(links); rb && rb->PrimaryCollider() == this) rb->Describe(d);
  body_ = physics_->Bodies().CreateBody(d);
}

void Collider::OnEnable() {
  physics_ = &Physics::Of(GetWorld());
  if (!key_) key_ = physics_->Register(this);
  if (!physics_->Bodies().Exists(body_))
    CreateBody();
  else
    physics_->Bodies().SetEnabled(body_, true);
  Sync();
}

void Collider::OnDisable() {
  // Switching off sends Exit to both sides while both still exist.
  if (physics_) physics_->Bodies().SetEnabled(body_, false);
}

void Collider::OnDestroy() {
  if (!physics_) return;
  physics_->Bodies().DestroyBody(body_);
  physics_->Unregister(key_);
  body_ = {};
  key_ = 0;
}

bool Collider::StandsAlone(const Transform& t) {
  // At the root, with no rigid body on its object when it last looked, there
  // is nothing to look up: a body coming onto the object makes it look again.
  // Objects come and go every frame, which would have it walk for its links.
  if (!t.Parent() && ownBodyKnown_ && !ownBody_.Expired() && !ownBody_.Get()) return true;
  const BodyLinks& links = Links();
  return !links.own && !links.above;
}

bool Collider::InSync(const Transform& t) {
  if (settingsVersion_ != syncedVersion_ || !poseWatch_.Unchanged(t)) return false;
  // Standing alone, the kind and the group are those of a static collider.
  const Object& o = GetObject();
  return lastKind_ == BodyKind::Static && lastLayer_ == o.Layer() && lastGroup_ == o.InstanceId() &&
         StandsAlone(t);
}

void Collider::Sync() {
  if (!physics_) return;
  Transform& t = GetTransform();
  // Most colliders stand still and keep their settings: comparing what the
  // body was made from field by field was most of a step of a crowd. One in
  // sync has its body, which goes only with the collider.
  if (InSync(t)) return;
  if (!physics_->Bodies().Exists(body_)) return;
  PhysicsWorld& w = physics_->Bodies();
  syncedVersion_ = settingsVersion_;
  // Their world pose is worked out again only after a write to it or to an
  // ancestor's.
  if (!poseWatch_.Unchanged(t)) {
    worldScale_ = t.LossyScale();
    worldPosition_ = t.Position();
    worldRotation_ = t.Rotation();
    poseWatch_.Note(t);
  }
  const ShapeDef shape = Shape(worldScale_);
  if (!(shape == applied_)) {
    w.SetShape(body_, shape);
    applied_ = shape;
  }
  if (isTrigger_ != lastTrigger_) w.SetTrigger(body_, lastTrigger_ = isTrigger_);
  if (GetObject().Layer() != lastLayer_) w.SetLayer(body_, lastLayer_ = GetObject().Layer());
  if (material_.friction != lastMaterial_.friction || material_.bounciness != lastMaterial_.bounciness)
    w.SetMaterial(body_, lastMaterial_ = material_);
  const BodyLinks& links = Links();
  const std::uint64_t group = WantedGroup(links);
  if (group != lastGroup_) w.SetGroup(body_, lastGroup_ = group);
  const BodyKind kind = WantedKind(links);
  Rigidbody* rb = Attached(links);
  const bool primary = rb && rb->PrimaryCollider() == this;
  if (primary) rb->Apply(w, body_, kind != lastKind_);
  if (kind != lastKind_) w.SetKind(body_, lastKind_ = kind);
  if (worldPosition_ != lastPosition_ || worldRotation_ != lastRotation_) {
    w.SetPose(body_, worldPosition_, worldRotation_);
    lastPosition_ = worldPosition_;
    lastRotation_ = worldRotation_;
  }
}

void Collider::WriteBack() {
  if (!physics_ || lastKind_ != BodyKind::Dynamic || !physics_->Bodies().Exists(body_)) return;
  const glm::vec3 p = physics_->Bodies().Position(body_);
  const glm::quat q = physics_->Bodies().Rotation(body_);
  if (p == lastPosition_ && q == lastRotation_) return;
  GetTransform().SetPositionAndRotation(p, q);
  lastPosition_ = p;
  lastRotation_ = q;
}

void Collider::Bounds(glm::vec3& min, glm::vec3& max) const {
  if (!physics_) {
    min = max = GetTransform().Position();
    return;
  }
  physics_->Bodies().Bounds(body_, min, max);
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
  return physics_ ? physics_->Bodies().ClosestPoint(body_, point) : point;
}

glm::vec3 Collider::BodyPosition() const {
  return physics_ ? physics_->Bodies().Position(body_) : GetTransform().Position();
}

}  // namespace engine
