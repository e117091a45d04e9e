/*
 * Serves templates by path from a map and loads them on the first request. The map shares
 * ownership, so a template stays alive here even when no spawner holds it.
 */
#include "orvane/quality/QualityObjectsToSpawnCacheManager.hpp"

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(QualityObjectsToSpawnCacheManager);
ENGINE_TYPE(QualityObjectsToSpawnCacheManager);

std::shared_ptr<engine::Template> QualityObjectsToSpawnCacheManager::GetObjectAtPath(std::string_view path) {
  // The transparent hash lets the view be looked up without building a string.
  if (auto it = loadedObjects_.find(path); it != loadedObjects_.end()) return it->second;
  return LoadNewObjectAndAddToDictionary(path);
}

std::shared_ptr<engine::Template> QualityObjectsToSpawnCacheManager::LoadNewObjectAndAddToDictionary(
    std::string_view path) {
  auto loaded = engine::Resources::Load<engine::Template>(path);
  // A direct call loads again and replaces the entry already stored; a failed load leaves that
  // entry alone.
  if (loaded) loadedObjects_.insert_or_assign(std::string(path), loaded);
  return loaded;
}

}  // namespace orvane::quality
