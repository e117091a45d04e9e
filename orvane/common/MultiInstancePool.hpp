#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/ObjectPool.hpp"
#include "orvane/common/Reusable.hpp"
#include "orvane/common/SharedPool.hpp"
#include "orvane/common/TypeNames.hpp"

namespace orvane::common {

// Real pooling of Reusable components by template: free instances wait in a
// first-in-first-out queue per template under an object named
// "poolContainer_<T>"; the pool grows to the largest number in use at once.
template <class T>
class MultiInstancePool final : public ObjectPool<T> {
  static_assert(std::is_base_of_v<Reusable, T>, "pooled instances are Reusable");

 public:
  static std::shared_ptr<MultiInstancePool> Instance() { return SharedPool<MultiInstancePool>::Instance(); }

  MultiInstancePool() : container_(engine::Object::Create("poolContainer_" + SimpleTypeName(typeid(T)))) {}

  T* Get(T* templateObject) override {
    Queue& queue = freeInstances_[templateObject];
    std::lock_guard lock(queue.mutex);
    // Instances destroyed while parked (their scene went away) are dropped.
    while (!queue.free.empty()) {
      T* instance = queue.free.front().Get();
      queue.free.pop_front();
      if (!instance) continue;
      instance->SetEnabled(true);
      usedInstances_.insert(instance);
      instance->Activate();
      return instance;
    }
    T* instance = CreateInstance(templateObject);
    if (instance) {
      instance->origin = engine::Ref<Reusable>(templateObject);
      usedInstances_.insert(instance);
      instance->Activate();
    }
    return instance;
  }

  void Return(T* instance) override {
    if (!instance) return;
    Queue& queue = freeInstances_[static_cast<const Reusable*>(instance->origin.Get())];
    std::lock_guard lock(queue.mutex);
    // Only an instance in use goes back, so a second return does nothing.
    if (usedInstances_.erase(instance) == 0) return;
    engine::Object* container = container_.Get();
    instance->Deactivate(container ? &container->GetTransform() : nullptr);
    queue.free.push_back(engine::Ref<T>(instance));
  }

  T* CreateInstance(T* templateObject) override {
    if (!templateObject) return nullptr;
    engine::Object* copy = engine::Instantiate(templateObject->GetObject());
    return copy ? copy->template GetComponent<T>() : nullptr;
  }

  void Dispose() override { SharedPool<MultiInstancePool>::Release(this); }

  engine::Object* Container() const { return container_.Get(); }
  std::size_t FreeCount(const T* templateObject) const {
    auto it = freeInstances_.find(templateObject);
    return it == freeInstances_.end() ? 0 : it->second.free.size();
  }
  std::size_t UsedCount() const { return usedInstances_.size(); }

 private:
  struct Queue {
    std::mutex mutex;
    std::deque<engine::Ref<T>> free;
  };
  std::unordered_map<const Reusable*, Queue> freeInstances_;
  std::unordered_set<const T*> usedInstances_;
  engine::Ref<engine::Object> container_;
};

}  // namespace orvane::common
