/*
 * Fetches the current world's registry and makes tasks by name, giving null for a name nobody
 * registered.
 */
#include "bt/TaskRegistry.hpp"

#include "engine/core/World.hpp"

namespace bt {

TaskRegistry& TaskRegistry::Get() { return engine::World::Get().Service<TaskRegistry>(); }

std::unique_ptr<Task> TaskRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace bt
