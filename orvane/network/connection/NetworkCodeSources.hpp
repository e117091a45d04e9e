#pragma once
#include <string>
#include <vector>

namespace orvane::network {

// Where the code tables take their lists from: the skill configuration and
// the animal data holder, which live in later layers and provide themselves
// through a Seam.
class ISkillIdSource {
 public:
  virtual ~ISkillIdSource() = default;
  // The skill id of every skill configuration, in list order.
  virtual std::vector<std::string> SkillIds() = 0;
};

class INpcTypeSource {
 public:
  virtual ~INpcTypeSource() = default;
  // The animal type of every mapping of the animal data holder, in list order.
  virtual std::vector<std::string> NpcTypes() = 0;
};

}  // namespace orvane::network
