#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::quality {

// The templates that spawners loaded, by resource path, so that many
// spawners naming one template load it once. Missing templates are not
// remembered.
class QualityObjectsToSpawnCacheManager
    : public common::SingletonBehaviour<QualityObjectsToSpawnCacheManager> {
 public:
  std::shared_ptr<engine::Template> GetObjectAtPath(std::string_view path);
  std::shared_ptr<engine::Template> LoadNewObjectAndAddToDictionary(std::string_view path);

  std::size_t LoadedCount() const { return loadedObjects_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::shared_ptr<engine::Template>, Hash, std::equal_to<>> loadedObjects_;

  ENGINE_FIELDS(QualityObjectsToSpawnCacheManager)
};

}  // namespace orvane::quality
