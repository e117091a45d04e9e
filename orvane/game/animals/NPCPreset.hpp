#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// A named population to draw a room's animals from: animal types,
// duplicates allowed.
class NPCPreset : public engine::Asset {
 public:
  const std::vector<std::string>& NpcTypes() const { return npcTypes; }

  std::vector<std::string> npcTypes;

  ENGINE_FIELDS(NPCPreset, npcTypes)
};

}  // namespace orvane::gralmok
