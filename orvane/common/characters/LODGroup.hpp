#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

enum class LODPreset { Small = 0, Medium = 1, Large = 2, Player = 3, Ground = 4 };
ENGINE_ENUM(LODPreset, Small, Medium, Large, Player, Ground)

// A character's detail group: which set of switching distances it uses. The
// quality settings own the distances; sizes choose the preset.
class LODGroup : public engine::Component {
 public:
  LODPreset Preset = LODPreset::Medium;

  ENGINE_FIELDS(LODGroup, Preset)
};

}  // namespace orvane::common
