#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// Real animal instances by type, made from the common animal template and
// the type's data, and kept under "poolContainer_NPC" when not in use.
class NPCInstancePool : public common::SingletonBehaviour<NPCInstancePool> {
 public:
  static constexpr std::string_view kContainerName = "poolContainer_NPC";

  NPCInstancePool() = default;
  NPCInstancePool(const NPCInstancePool& o) : SingletonBehaviour(o), npcCoreTemplate(o.npcCoreTemplate) {}
  NPCInstancePool& operator=(const NPCInstancePool& o) {
    npcCoreTemplate = o.npcCoreTemplate;
    return *this;
  }

  // The oldest pooled instance of the type (inactive), or a new one; null
  // for a type without data.
  engine::Object* Acquire(std::string_view type);
  // Back to its type's queue, inactive, under the container.
  void Release(engine::Object* instance);
  // Makes instances of the type until it has `count` in all, pooled and in
  // use: filling before play, so that play builds fewer.
  void Reserve(std::string_view type, std::size_t count);
  std::size_t PooledCount(std::string_view type) const;
  std::size_t InUseCount() const { return inUse_.size(); }
  // Every instance, pooled or in use.
  std::size_t Count() const;
  engine::Transform* Container() const;

  void OnCreate() override;

  engine::AssetRef<engine::Template> npcCoreTemplate;

 private:
  // Oldest first: a vector read from `head`, so that taking and giving back
  // allocates nothing once the queue has held its most instances (a deque
  // frees and allocates blocks as it goes round).
  struct InstanceQueue {
    std::vector<engine::Ref<engine::Object>> items;
    std::size_t head = 0;

    bool Empty() const { return head == items.size(); }
    std::size_t Size() const { return items.size() - head; }
    // Null for an instance destroyed while pooled.
    engine::Object* Pop();
    void Push(engine::Object* instance);
  };

  engine::Object* CreateInstance(std::string_view type);
  std::size_t InUseCount(std::string_view type) const;
  InstanceQueue& QueueOf(std::string_view type);

  std::map<std::string, InstanceQueue, std::less<>> pools_;
  std::vector<engine::Object*> inUse_;
  engine::Ref<engine::Object> container_;

  ENGINE_FIELDS(NPCInstancePool, npcCoreTemplate)
};

}  // namespace orvane::gralmok
