#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace orvane::common {

// Base of pooled components. The pool records the template an instance was
// copied from in `origin` and switches the instance on and off through
// Activate and Deactivate.
class Reusable : public engine::Component {
 public:
  void OnCreate() override { transformCache_ = &GetTransform(); }

  // Switches the instance's object on.
  virtual void Activate() { GetObject().SetActive(true); }
  // Switches it off and parks it under `container` (world pose not kept).
  virtual void Deactivate(engine::Transform* container) {
    GetObject().SetActive(false);
    GetTransform().SetParent(container, false);
  }

  engine::Transform& TransformCache() { return transformCache_ ? *transformCache_ : GetTransform(); }

  engine::Ref<Reusable> origin;

 private:
  engine::Transform* transformCache_ = nullptr;
};

}  // namespace orvane::common
