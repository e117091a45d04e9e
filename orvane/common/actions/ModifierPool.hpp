#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Template.hpp"

namespace engine {
class Object;
class Transform;
class World;
}  // namespace engine

namespace orvane::common {

class Modifier;

// Copies of modifier templates, kept for the next use: a copy this pool made
// that comes off its character to be destroyed is parked here instead, and
// the next copy of the same template is a parked one. Building a copy from
// its template costs a few dozen allocations; handing out a parked one costs
// none once the pool has grown. One per world.
//
// A parked copy is reset when it comes back (its effects drop what their
// stay left, its context is released) and again when it is handed out (its
// local pose is the template's), so nothing of one use reaches the next. A
// template that was changed in place, or loaded anew, gets fresh copies:
// those built from the earlier state are destroyed, never handed out.
class ModifierPool {
 public:
  ModifierPool() = default;
  ModifierPool(const ModifierPool&) = delete;
  ModifierPool& operator=(const ModifierPool&) = delete;

  static ModifierPool& Of(engine::World& world);

  // A copy of `tmpl`, switched off under `parent`: a parked one when there
  // is one, else a new build. Null when the template carries no Modifier
  // (the built objects are destroyed again).
  Modifier* Take(const std::shared_ptr<engine::Template>& tmpl, engine::Transform* parent);
  // Parks a copy that this pool made and whose template is unchanged; false
  // for any other modifier, which the caller destroys as before.
  bool Recycle(Modifier& modifier);

  // Parked copies of `tmpl` (tests and benchmarks).
  std::size_t FreeCount(const engine::Template& tmpl) const;

 private:
  struct Shelf {
    const engine::Template* key = nullptr;
    // Not owned: the pool must not keep a template alive past its reload.
    std::weak_ptr<engine::Template> alive;
    std::uint64_t revision = 0;
    bool poseKnown = false;  // the pose a new copy starts in, taken from the first
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    std::vector<engine::Ref<Modifier>> free;
  };
  // The shelf of `tmpl` as it is now: one of an expired or changed template
  // is emptied and started again.
  Shelf& ShelfFor(const std::shared_ptr<engine::Template>& tmpl);
  Shelf* ShelfOf(const Modifier& modifier);
  static bool Current(const Shelf& shelf);
  static void Empty(Shelf& shelf);
  engine::Transform* Holder();

  std::vector<Shelf> shelves_;
  engine::Ref<engine::Object> holder_;  // switched off: parked copies run nothing
};

}  // namespace orvane::common
