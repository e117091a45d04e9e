#pragma once
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Template.hpp"

namespace orvane::gralmok {

// Character data that names the character's skills (an animal's): its skill
// controller takes its slots from here. The animals' data fills it in.
class ISkillsData {
 public:
  virtual ~ISkillsData() = default;
  // A new list of the skill templates, in slot order.
  virtual std::vector<engine::AssetRef<engine::Template>> Skills() const = 0;
};

}  // namespace orvane::gralmok
