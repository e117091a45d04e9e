#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// Carried by every computer-controlled animal and by no player character: its
// presence is what makes a character an animal. The animals' own code fills
// in the rest of it.
class NPCInfo : public engine::Component {
 public:
  const std::string& NpcType() const { return npcType; }

  std::string npcType;

  ENGINE_FIELDS(NPCInfo, npcType)
};

}  // namespace orvane::common
