#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Trackable.hpp"

namespace engine {

class Object;

// Position, rotation and scale of an object and its place in the hierarchy.
// Every object has exactly one; it lives and dies with its object.
// Axes: forward is +Z, right is +X, up is +Y; Euler angles are in degrees and
// apply Z, then X, then Y.
class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& GetObject() const { return *object_; }

  // Hierarchy.
  Transform* Parent() const { return parent_; }
  // Refused (with a log line) when it would make a cycle or cross worlds.
  bool SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t ChildCount() const { return children_.size(); }
  // Room for at least `count` children, so that parenting that many here
  // allocates nothing (a pool's container, made ready as the pool grows).
  // Grows by doubling: asked one more at a time, it seldom allocates.
  void ReserveChildren(std::size_t count) {
    if (children_.capacity() < count) children_.reserve(std::max(count, 2 * children_.capacity()));
  }
  Transform* Child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // A descendant by a path of child names separated by '/', or nullptr.
  Transform* Find(std::string_view path) const;
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);

  // Local pose, relative to the parent.
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
  }
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
  }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World pose.
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // World scale as far as a scale can describe it (exact without skew).
  glm::vec3 LossyScale() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  void SetForward(const glm::vec3& direction);

  void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));
  void LookAt(const Transform& target, const glm::vec3& up = glm::vec3(0, 1, 0));
  void Translate(const glm::vec3& delta, bool inWorldSpace = false);
  void Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace = false);

  // Counts the writes of its local pose and its parent (a rotation or world
  // position written as it already is, bit for bit, is none): while neither it
  // nor an ancestor's count moves, its world pose holds (see PoseWatch).
  std::uint32_t Version() const { return version_; }
  // Which world matrix it keeps: a count of those worked out for it, 0 while
  // it keeps none. Any write to it or an ancestor drops the kept matrix, so
  // while this reads the same (and not 0) its world pose holds: one read
  // where Version needs a walk up (see PoseWatch).
  std::uint32_t KeptWorld() const { return kept_ == Kept::None ? 0 : worldCount_; }

  glm::mat4 LocalMatrix() const;
  // Kept from the last ask until the pose of this transform or of an
  // ancestor is written again: a pose read every frame by many components
  // is worked out once a frame, not once a read.
  const glm::mat4& LocalToWorld() const;
  const glm::mat4& WorldToLocal() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  // Directions ignore scale; vectors (below) do not.
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
  glm::vec3 TransformVector(const glm::vec3& v) const;
  glm::vec3 InverseTransformVector(const glm::vec3& v) const;

  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& q);

 private:
  friend class Object;
  friend class ObjectRegistry;
  explicit Transform(Object& o) : object_(&o) {}
  // Every write of the local pose or the parent: counts it and drops the
  // kept world matrices and rotations of this transform and its descendants.
  void Touch() {
    ++version_;
    if (KeepsAnything()) ForgetWorld();
  }
  bool KeepsAnything() const { return kept_ != Kept::None || keptParts_ != 0; }
  void ForgetWorld();

  Object* object_;
  Transform* parent_ = nullptr;
  // Beside the parent: a walk up the hierarchy reads both.
  std::uint32_t version_ = 0;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // A transform keeps its world matrix (or rotation) only while its parent
  // keeps its own, so forgetting stops at the first descendant that keeps
  // nothing.
  enum class Kept : std::uint8_t { None, World, WorldAndInverse };
  mutable Kept kept_ = Kept::None;
  // The world rotation and scale are kept apart from the matrices: turning
  // a panel to the camera or a character along its path reads those of the
  // whole line above it, and most of the line stands still.
  enum KeptPart : std::uint8_t { kRotationKept = 1, kScaleKept = 2 };
  mutable std::uint8_t keptParts_ = 0;
  mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 scale_{1.0f};
  mutable std::uint32_t worldCount_ = 0;
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 inverseWorld_{1.0f};
};

// A Ref<Transform> lives as long as the transform's object.
LifeBlock* AcquireLifeOf(const Transform& t);

}  // namespace engine
