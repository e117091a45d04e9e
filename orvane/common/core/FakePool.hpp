#pragma once
#include "engine/core/Object.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/Reusable.hpp"
#include "orvane/common/core/SharedPool.hpp"

namespace orvane::common {

// No pooling: every Get is a new copy of the template, every Return destroys it.
template <class T>
class FakePool final : public ObjectPool<T> {
 public:
  static std::shared_ptr<FakePool> Instance() { return SharedPool<FakePool>::Instance(); }

  T* Get(T* templateObject) override { return CreateInstance(templateObject); }
  // Destroyed at the end of the frame; its handles go stale at once.
  void Return(T* instance) override {
    if (!instance) return;
    NextGenerationOf(instance);
    engine::Destroy(&instance->GetObject());
  }
  T* CreateInstance(T* templateObject) override {
    if (!templateObject) return nullptr;
    engine::Object* copy = engine::Instantiate(templateObject->GetObject());
    return copy ? copy->template GetComponent<T>() : nullptr;
  }
  void Dispose() override { SharedPool<FakePool>::Release(this); }
};

}  // namespace orvane::common
