#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// Interchangeable animation triggers. The last one played belongs to the
// asset, so every user of the group avoids repeating it.
class AnimationGroup : public engine::Asset {
 public:
  // Empty for an empty group; never the last trigger again when there are two or more.
  const std::string& GetRandomTrigger();

  std::vector<std::string> Triggers;
  int lastPlayedIndex = -1;

  ENGINE_FIELDS(AnimationGroup, Triggers, lastPlayedIndex)
};

}  // namespace orvane::common
