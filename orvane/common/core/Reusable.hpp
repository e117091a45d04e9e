#pragma once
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

 private:
  template <class T>
  friend class MultiInstancePool;
  bool pooledInUse_ = false;  // handed out by a pool and not yet returned
};

}  // namespace orvane::common
