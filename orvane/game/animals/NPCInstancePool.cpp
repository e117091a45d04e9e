/*
 * Lends out character instances by type and takes them back for reuse. Acquire pops the type's
 * queue or builds an instance, and Release switches it off, parks it under the container and
 * queues it by the type its NPCInfo holds. Reserve fills a queue ahead of time through the same
 * build and release steps. An instance acquired here is listed in inUse_ until it is released, so
 * the counts cover both groups.
 */
#include "orvane/game/animals/NPCInstancePool.hpp"

#include <algorithm>

#include "bt/TaskRegistry.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/SpecificCharacterDataProvider.hpp"
#include "orvane/game/animals/AnimalTasks.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCInstancePool);
ENGINE_TYPE(NPCInstancePool);

void NPCInstancePool::OnCreate() {
  container_ = engine::Object::Create(kContainerName);
  // The instances' trees are built from the game's tasks.
  RegisterAnimalTasks(bt::TaskRegistry::Get());
}

engine::Transform* NPCInstancePool::Container() const {
  engine::Object* c = container_.Get();
  // Null once the container is destroyed; Release then leaves the instance under its present
  // parent.
  return c ? &c->GetTransform() : nullptr;
}

// Counts queue slots, so an instance destroyed while pooled is included until Acquire pops past
// it.
std::size_t NPCInstancePool::PooledCount(std::string_view type) const {
  auto it = pools_.find(type);
  return it == pools_.end() ? 0 : it->second.Size();
}

// The queue must not be empty. Taken slots stay in front of head until the queue runs empty or
// Push needs room; clearing keeps the vector's capacity.
engine::Object* NPCInstancePool::InstanceQueue::Pop() {
  engine::Object* instance = items[head++].Get();
  if (Empty()) {
    items.clear();
    head = 0;
  }
  return instance;
}

void NPCInstancePool::InstanceQueue::Push(engine::Object* instance) {
  // Full: the slots already taken from the front make room first.
  if (head > 0 && items.size() == items.capacity()) {
    // With capacity 4, four items and head at 3, the three spent slots go, one item remains and
    // the push needs no growth. With head at 0 nothing can be dropped, and the vector grows.
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
    head = 0;
  }
  items.emplace_back(instance);
}

// Makes an empty queue the first time a type is asked for. References into a std::map survive
// later insertions, so the result stays valid when other types are added.
NPCInstancePool::InstanceQueue& NPCInstancePool::QueueOf(std::string_view type) {
  auto it = pools_.find(type);
  if (it == pools_.end()) it = pools_.emplace(std::string(type), InstanceQueue{}).first;
  return it->second;
}

engine::Object* NPCInstancePool::Acquire(std::string_view type) {
  InstanceQueue& queue = QueueOf(type);
  engine::Object* instance = nullptr;
  // A pooled instance destroyed by someone else is skipped.
  while (!instance && !queue.Empty()) instance = queue.Pop();
  if (!instance) instance = CreateInstance(type);
  if (instance) inUse_.push_back(instance);
  return instance;
}

// Call it once for each Acquire: a second call would queue the same instance twice. Without
// NPCInfo the type is unknown, so the instance is left as it is and still counts as in use.
void NPCInstancePool::Release(engine::Object* instance) {
  if (!instance) return;
  auto* info = instance->GetComponent<common::NPCInfo>();
  if (!info) {
    logging::Warn("animals", "NPC instance lacking NPCInfo component. Can not pool NPC back.");
    return;
  }
  InstanceQueue& queue = QueueOf(info->NpcType);
  instance->SetActive(false);
  if (engine::Transform* container = Container()) instance->GetTransform().SetParent(container);
  queue.Push(instance);
  // An instance coming from Reserve was never listed as in use, so finding nothing here is normal.
  if (auto used = std::find(inUse_.begin(), inUse_.end(), instance); used != inUse_.end()) inUse_.erase(used);
}

std::size_t NPCInstancePool::Count() const {
  std::size_t pooled = 0;
  for (const auto& [type, queue] : pools_) pooled += queue.Size();
  return pooled + inUse_.size();
}

std::size_t NPCInstancePool::InUseCount(std::string_view type) const {
  return static_cast<std::size_t>(std::count_if(inUse_.begin(), inUse_.end(), [type](engine::Object* o) {
    const auto* info = o ? o->GetComponent<common::NPCInfo>() : nullptr;
    return info && info->NpcType == type;
  }));
}

void NPCInstancePool::Reserve(std::string_view type, std::size_t count) {
  // Read once, because the loop builds through CreateInstance and not Acquire, leaving inUse_
  // alone. For a count of 10 with 4 in use and 3 pooled, it makes 3 more and stops at 6 pooled.
  const std::size_t inUse = InUseCount(type);
  for (std::size_t pooled = PooledCount(type); pooled + inUse < count; ++pooled) {
    engine::Object* instance = CreateInstance(type);
    if (!instance) return;  // a type without data
    Release(instance);
    // An instance that did not join the type's queue (no NPCInfo, another
    // type's data) would have it build for ever; it is not kept either.
    if (PooledCount(type) != pooled + 1) {
      logging::Warn("animals", "An instance made for '{}' does not pool as one; the pool is not filled.",
                    type);
      // If Release put it in another type's queue, that slot reads null after the destruction and
      // Acquire skips it.
      engine::Destroy(instance, 0.0f);
      return;
    }
  }
}

// Adds the instance to neither list; the caller does that. The name set here is for display, and
// pooling goes by NpcType.
engine::Object* NPCInstancePool::CreateInstance(std::string_view type) {
  auto data = common::SpecificCharacterDataProvider::Instance()->GetNpcData(type);
  if (!data) return nullptr;
  engine::Object* instance = common::CharacterFactory::CreateCharacter(npcCoreTemplate.Get(), data);
  if (instance) instance->SetName(data->DisplayName());
  return instance;
}

}  // namespace orvane::gralmok
