#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/NPCEconomyConfig.hpp"

namespace orvane::gralmok {

// Default economies by tier, for the animal authoring tools.
class NPCEconomyTemplates : public common::SingletonBehaviour<NPCEconomyTemplates> {
 public:
  NPCEconomyTemplates() = default;
  NPCEconomyTemplates(const NPCEconomyTemplates& o) : SingletonBehaviour(o), presets(o.presets) {}
  NPCEconomyTemplates& operator=(const NPCEconomyTemplates& o) {
    presets = o.presets;
    return *this;
  }

  // A copy of the preset; a default record for an index out of range.
  NPCEconomyConfig GetEconomyTemplate(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) return NPCEconomyConfig();
    return presets[static_cast<std::size_t>(index)].Clone();
  }

  std::vector<NPCEconomyConfig> presets;

  ENGINE_FIELDS(NPCEconomyTemplates, presets)
};

}  // namespace orvane::gralmok
