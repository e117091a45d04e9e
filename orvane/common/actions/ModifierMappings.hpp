#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

// The scene's modifier templates by modifier id, so a stored modifier can be
// built again from its id alone. Filled in the scene's data only.
class ModifierMappings : public SingletonBehaviour<ModifierMappings> {
 public:
  // Null when the id is not mapped.
  const engine::Template* GetTemplate(std::string_view id) const {
    auto it = mappings.find(id);
    return it == mappings.end() ? nullptr : it->second.Get();
  }

  std::map<std::string, engine::AssetRef<engine::Template>, std::less<>> mappings;

  ENGINE_FIELDS(ModifierMappings, mappings)
};

}  // namespace orvane::common
