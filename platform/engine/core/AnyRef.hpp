#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

// A weak reference to either an object or a component, for lists that mix
// the two (what a template names by id may be either). It keeps which of the
// two it names; empty, or expired, it names neither.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(Object* object) : object_(object) {}
  AnyRef(Component* component) : component_(component) {}

  Object* GetObject() const { return object_.Get(); }
  Component* GetComponent() const { return component_.Get(); }
  bool operator==(const AnyRef& o) const { return object_ == o.object_ && component_ == o.component_; }

 private:
  Ref<Object> object_;
  Ref<Component> component_;
};

}  // namespace engine
