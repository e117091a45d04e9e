#pragma once
#include <memory>
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/NPCStats.hpp"

namespace orvane::gralmok {

// Default stat rows, for the animal authoring tools.
class NPCStatsTemplates : public common::SingletonBehaviour<NPCStatsTemplates> {
 public:
  NPCStatsTemplates() = default;
  NPCStatsTemplates(const NPCStatsTemplates& o) : SingletonBehaviour(o), presets(o.presets) {}
  NPCStatsTemplates& operator=(const NPCStatsTemplates& o) {
    presets = o.presets;
    return *this;
  }

  // A copy of the preset; an empty one for an index out of range.
  std::shared_ptr<NPCStats> GetStatsTemplate(int index) const {
    const NPCStats* preset = index >= 0 && static_cast<std::size_t>(index) < presets.size()
                                 ? presets[static_cast<std::size_t>(index)].Get()
                                 : nullptr;
    return preset ? preset->Clone() : std::make_shared<NPCStats>();
  }

  std::vector<engine::AssetRef<NPCStats>> presets;

  ENGINE_FIELDS(NPCStatsTemplates, presets)
};

}  // namespace orvane::gralmok
