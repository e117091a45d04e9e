#pragma once
#include <unordered_map>

#include "engine/core/Ref.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/Reusable.hpp"
#include "orvane/common/core/SharedPool.hpp"

namespace orvane::common {

// One shared object per template: the template itself, handed out as it is.
template <class T>
class SingleInstancePool final : public ObjectPool<T> {
 public:
  static std::shared_ptr<SingleInstancePool> Instance() { return SharedPool<SingleInstancePool>::Instance(); }

  T* Get(T* templateObject) override {
    if (!templateObject) return nullptr;
    auto it = instances_.find(templateObject);
    if (it != instances_.end()) {
      if (T* known = it->second.Get()) {
        NextGenerationOf(known);
        return known;
      }
    }
    T* instance = CreateInstance(templateObject);
    instances_[templateObject] = engine::Ref<T>(instance);
    NextGenerationOf(instance);
    return instance;
  }
  // The object stays where it is; only its earlier handles go stale.
  void Return(T* instance) override { NextGenerationOf(instance); }
  T* CreateInstance(T* templateObject) override { return templateObject; }
  void Dispose() override { SharedPool<SingleInstancePool>::Release(this); }

 private:
  std::unordered_map<const T*, engine::Ref<T>> instances_;
};

}  // namespace orvane::common
