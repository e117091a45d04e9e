#pragma once
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Assert.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/Reusable.hpp"
#include "orvane/common/core/SharedPool.hpp"
#include "orvane/common/core/TypeNames.hpp"

namespace orvane::common {

// Real pooling of Reusable components by template: free instances wait in a
// first-in-first-out queue per template under an object named
// "poolContainer_<T>"; the pool grows to the largest number in use at once.
// Taking and returning allocate nothing once the pool has grown: the queue is
// a ring over a vector and "in use" is a flag on the instance.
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
    while (!queue.Empty()) {
      T* instance = queue.PopFront().Get();
      if (!instance) continue;
      instance->SetEnabled(true);
      MarkUsed(instance);
      instance->Activate();
      return instance;
    }
    T* instance = CreateInstance(templateObject);
    if (instance) {
      Made(queue, instance, templateObject);
      MarkUsed(instance);
      instance->Activate();
    }
    return instance;
  }

  void Reserve(T* templateObject, std::size_t more) override {
    if (!templateObject) return;
    Queue& queue = freeInstances_[templateObject];
    std::lock_guard lock(queue.mutex);
    queue.reserved += more;
    engine::Object* container = container_.Get();
    while (queue.made < queue.reserved) {
      T* instance = CreateInstance(templateObject);
      if (!instance) return;
      Made(queue, instance, templateObject);
      instance->Deactivate(container ? &container->GetTransform() : nullptr);
      queue.PushBack(engine::Ref<T>(instance));
    }
  }

  void Return(T* instance) override {
    if (!instance) return;
    Queue& queue = freeInstances_[static_cast<const Reusable*>(instance->origin.Get())];
    std::lock_guard lock(queue.mutex);
    // Returning twice is a fault of the caller: the instance would be queued
    // twice and handed to two users at once.
    Reusable* reusable = instance;
    ENGINE_ASSERT(reusable->pooledInUse_ && "an instance was returned to its pool twice");
    if (!reusable->pooledInUse_) return;
    reusable->pooledInUse_ = false;
    reusable->NextGeneration();
    --usedCount_;
    engine::Object* container = container_.Get();
    instance->Deactivate(container ? &container->GetTransform() : nullptr);
    queue.PushBack(engine::Ref<T>(instance));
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
    return it == freeInstances_.end() ? 0 : it->second.size;
  }
  std::size_t UsedCount() const { return usedCount_; }

 private:
  // First in, first out over a ring that only grows.
  struct Queue {
    std::mutex mutex;
    std::vector<engine::Ref<T>> ring;
    std::size_t head = 0;
    std::size_t size = 0;
    std::size_t made = 0;      // instances made for the template, in use or free
    std::size_t reserved = 0;  // how many of them were asked for ahead

    bool Empty() const { return size == 0; }
    engine::Ref<T> PopFront() {
      engine::Ref<T> front = std::move(ring[head]);
      ring[head] = engine::Ref<T>();
      head = (head + 1) % ring.size();
      --size;
      return front;
    }
    void PushBack(engine::Ref<T> item) {
      if (size == ring.size()) Grow(size + 1);
      ring[(head + size) % ring.size()] = std::move(item);
      ++size;
    }
    // To at least `room` slots, doubling from 8.
    void Grow(std::size_t room) {
      std::size_t slots = ring.empty() ? 8 : ring.size() * 2;
      while (slots < room) slots *= 2;
      std::vector<engine::Ref<T>> bigger(slots);
      for (std::size_t i = 0; i < size; ++i) bigger[i] = std::move(ring[(head + i) % ring.size()]);
      ring = std::move(bigger);
      head = 0;
    }
  };
  // A new instance of the template: the queue and the container get room
  // for every instance made, so that returning one never allocates; a pool
  // allocates only as it makes instances.
  void Made(Queue& queue, T* instance, T* templateObject) {
    ++queue.made;
    ++allMade_;
    instance->origin = engine::Ref<Reusable>(templateObject);
    if (queue.ring.size() < queue.made) queue.Grow(queue.made);
    if (engine::Object* container = container_.Get()) container->GetTransform().ReserveChildren(allMade_);
  }
  void MarkUsed(T* instance) {
    Reusable* reusable = instance;
    reusable->pooledInUse_ = true;
    reusable->NextGeneration();
    ++usedCount_;
  }

  std::unordered_map<const Reusable*, Queue> freeInstances_;
  std::size_t usedCount_ = 0;
  std::size_t allMade_ = 0;  // of every template
  engine::Ref<engine::Object> container_;
};

}  // namespace orvane::common
