/*
 * Computes a transform's local and world pose from its parent chain, keeping world results until
 * the pose changes. Setters turn world values into local ones, compare them bit for bit with what
 * is stored, and call Touch() only on a real difference. World matrix, inverse, rotation and scale
 * are built on first demand, each asking the parent first, so filling one here fills it in the
 * ancestors too. ForgetWorld drops them downwards and relies on that order.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"

namespace engine {
namespace {
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// Brings an angle into 0 up to 360: -90 becomes 270. A tiny negative such as -0.00001 would come
// out just below 360, so values that close snap to 0.
float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}
}  // namespace

// A zero or broken rotation (from bad data) becomes no rotation, not NaN.
static glm::quat SafeNormalize(const glm::quat& q) {
  const float len = glm::length(q);
  // The negated comparison also catches a NaN length, which a plain len <= 1e-8f would let
  // through.
  if (!(len > 1e-8f) || !std::isfinite(len)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return q / len;
}

// A write that leaves a part of the local pose as it was, bit for bit (-0 is
// not 0), is no change: it is not counted and the kept world matrices stay.
// Most characters stand still most of the time, and what places them writes
// the same pose every frame.
template <class V>
bool PoseBitsDiffer(const V& a, const V& b) {
  return std::memcmp(&a, &b, sizeof(V)) != 0;
}

// References to a transform share its object's life block, so they end together with the object.
LifeBlock* AcquireLifeOf(const Transform& t) { return t.GetObject().AcquireLife(); }

bool Transform::SetParent(Transform* parent, bool keepWorldPose) {
  return object_->registry_->Reparent(*this, parent, keepWorldPose);
}

// Walks down one child name per path part. Empty parts are skipped, so "/a//b" equals "a/b", and a
// path with no names gives null. The first child of a name is taken for good: if two are called
// "a" and only the second has a "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* c : at->children_)
      if (c->object_->Name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

std::size_t Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetLocalRotation(const glm::quat& q) {
  const glm::quat n = SafeNormalize(q);
  if (!PoseBitsDiffer(n, localRotation_)) return;
  localRotation_ = n;
  Touch();
}

// The index counts places after this one has been taken out: in A B C D, moving A to 2 gives B C A
// D. An index past the end means last, and a root is left alone.
void Transform::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  index = std::min(index, s.size());
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// Applied to a point, this scales first, then rotates, then moves.
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

const glm::mat4& Transform::LocalToWorld() const {
  if (kept_ == Kept::None) {
    world_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
    kept_ = Kept::World;
    if (++worldCount_ == 0) worldCount_ = 1;  // 0 stands for none kept
  }
  return world_;
}

const glm::mat4& Transform::WorldToLocal() const {
  // Asking LocalToWorld() first matters: it rebuilds a forgotten matrix and sets Kept::World,
  // which the next line then raises. Raising it earlier would make LocalToWorld() return the stale
  // matrix.
  if (kept_ != Kept::WorldAndInverse) {
    inverseWorld_ = glm::inverse(LocalToWorld());
    kept_ = Kept::WorldAndInverse;
  }
  return inverseWorld_;
}

// A child that keeps nothing ends the walk on its branch. That is enough because a descendant
// could not have kept a world value without its ancestors keeping theirs.
void Transform::ForgetWorld() {
  kept_ = Kept::None;
  keptParts_ = 0;
  for (Transform* child : children_)
    if (child->KeepsAnything()) child->ForgetWorld();
}

glm::vec3 Transform::Position() const {
  // Goes through the parent's matrix, so reading a position does not build this transform's own.
  return parent_ ? glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
  const glm::vec3 local = parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p;
  if (!PoseBitsDiffer(local, localPosition_)) return;
  localPosition_ = local;
  Touch();
}

glm::quat Transform::Rotation() const {
  // Kept at the root too: a write there must reach the rotations kept below.
  if (!(keptParts_ & kRotationKept)) {
    rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
    keptParts_ |= kRotationKept;
  }
  return rotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  const glm::quat n = SafeNormalize(q);
  // The parent's rotation is taken off on the left: under a parent yawed by 30 degrees, a world
  // yaw of 90 is stored as 60.
  const glm::quat local = parent_ ? SafeNormalize(glm::inverse(parent_->Rotation()) * n) : n;
  if (!PoseBitsDiffer(local, localRotation_)) return;
  localRotation_ = local;
  Touch();
}

glm::vec3 Transform::LossyScale() const {
  if (!(keptParts_ & kScaleKept)) {
    // Multiplies axis by axis and ignores rotations in between. A child turned 90 degrees about z
    // under a scale of (2, 1, 1) still reports (2, 1, 1), although the stretch falls on its y
    // axis.
    scale_ = parent_ ? parent_->LossyScale() * localScale_ : localScale_;
    keptParts_ |= kScaleKept;
  }
  return scale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  // Both calls convert through the parent alone, so neither result depends on the other and their
  // order is free.
  SetPosition(p);
  SetRotation(q);
}

// Degrees in, applied as z first, then x, then y. ToEuler is written for this order, so the two
// must change together.
glm::quat Transform::FromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  return glm::normalize(glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) *
                        glm::angleAxis(r.z, kForward));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // For R = Ry * Rx * Rz, element (row 1, col 2) is -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis and only their combination can
    // be read. All of it goes to y: angles of (90, 50, 20) come back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  const glm::quat local = FromEuler(d);
  if (!PoseBitsDiffer(local, localRotation_)) return;
  localRotation_ = local;
  Touch();
}
glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(FromEuler(d)); }

glm::vec3 Transform::Forward() const { return Rotation() * kForward; }
glm::vec3 Transform::Right() const { return Rotation() * kRight; }
glm::vec3 Transform::Up() const { return Rotation() * kUp; }

void Transform::SetForward(const glm::vec3& direction) {
  const float len = glm::length(direction);
  // A direction too short to normalize leaves the rotation as it was.
  if (len < 1e-6f) return;
  const glm::vec3 f = direction / len;
  // The up vector must not be parallel to the view direction, or there is no sideways axis to
  // build from. Near the vertical, z stands in for it.
  const glm::vec3 up = std::abs(glm::dot(f, kUp)) > 0.9999f ? kForward : kUp;
  SetRotation(glm::quatLookAtLH(f, up));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 d = target - Position();
  const float len = glm::length(d);
  if (len < 1e-6f) return;
  const glm::vec3 f = d / len;
  glm::vec3 u = up;
  // Replaces an up vector that is zero or parallel to the line of sight. Looking along z with up
  // (0, 0, 1) has f.y = 0 and so takes kUp.
  if (glm::length(glm::cross(f, u)) < 1e-6f) u = std::abs(f.y) < 0.9f ? kUp : kForward;
  SetRotation(glm::quatLookAtLH(f, u));
}

void Transform::LookAt(const Transform& target, const glm::vec3& up) { LookAt(target.Position(), up); }

void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
  // A local delta is rotated but not scaled: (0, 0, 2) moves two world units along Forward()
  // whatever the scale.
  SetPosition(Position() + (inWorldSpace ? delta : Rotation() * delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace) {
  const glm::quat r = FromEuler(eulerDegrees);
  if (inWorldSpace) {
    // Multiplying in front turns about the world axes; the other branch multiplies behind, which
    // turns about its own axes and needs no parent.
    SetRotation(r * Rotation());
  } else {
    const glm::quat local = glm::normalize(localRotation_ * r);
    if (!PoseBitsDiffer(local, localRotation_)) return;
    localRotation_ = local;
    Touch();
  }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  // With w = 1 the translation counts, as a point needs.
  return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}
// Rotation only, so the length is kept even under a scaled parent.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(Rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  // With w = 0 the translation drops out, while rotation and scale still apply, so the length may
  // change.
  return glm::vec3(LocalToWorld() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  return glm::vec3(WorldToLocal() * glm::vec4(v, 0.0f));
}

}  // namespace engine
