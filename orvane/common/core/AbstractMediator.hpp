#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/TypeNames.hpp"

namespace orvane::common {

// Base of components that connect one other component on the same object
// (the mediated T) to the rest of the game. Subscribe() runs on every
// enable, Unsubscribe() on every disable (including before destruction), so
// a subclass that detaches in Unsubscribe what it attached in Subscribe
// never holds a handler twice.
template <class T>
class AbstractMediator : public engine::Component {
 public:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

 protected:
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

  // The T on this object, looked up again (and the miss logged) on every
  // read while there is none.
  T* MediatedComponent() {
    if (T* cached = mediatedComponent_.Get()) return cached;
    T* found = GetComponent<T>();
    mediatedComponent_ = engine::Ref<T>(found);
    if (!found) logging::Error("mediator", "{} not found.", FullTypeName(typeid(T)));
    return found;
  }

 private:
  engine::Ref<T> mediatedComponent_;
};

}  // namespace orvane::common
