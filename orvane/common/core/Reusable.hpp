#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace orvane::common {

template <class T>
class MultiInstancePool;

// Base of pooled components. The pool records the template an instance was
// copied from in `origin` and switches the instance on and off through
// Activate and Deactivate.
class Reusable : public engine::Component {
 public:
  // Switches the instance's object on.
  virtual void Activate() { GetObject().SetActive(true); }
  // Switches it off and parks it under `container` (world pose not kept).
  virtual void Deactivate(engine::Transform* container) {
    GetObject().SetActive(false);
    GetTransform().SetParent(container, false);
  }

  // The object's own transform. Looked up each time: a cached pointer would be
  // copied along with the component and point at the original.
  engine::Transform& TransformCache() { return GetTransform(); }

  engine::Ref<Reusable> origin;

  // Changes whenever a pool hands the instance out or takes it back, so a
  // handle kept from an earlier use can tell that the instance has moved on.
  // Never 0, so 0 can mean "no use".
  std::uint32_t Generation() const { return generation_; }
  void NextGeneration() {
    if (++generation_ == 0) generation_ = 1;
  }

 private:
  template <class T>
  friend class MultiInstancePool;
  bool pooledInUse_ = false;  // handed out by a pool and not yet returned
  std::uint32_t generation_ = 1;
};

// For pools of any type: moves a Reusable instance to its next generation.
template <class T>
void NextGenerationOf(T* instance) {
  if constexpr (std::is_base_of_v<Reusable, T>)
    if (instance) static_cast<Reusable*>(instance)->NextGeneration();
}

}  // namespace orvane::common
