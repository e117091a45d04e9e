#pragma once
#include <string>
#include <vector>

namespace orvane::network {

// Where the animal-type code table takes its list from: the animal data
// holder, which lives in a later layer and provides itself through a Seam.
// (The skill list comes from the configuration manager directly.)
class INpcTypeSource {
 public:
  virtual ~INpcTypeSource() = default;
  // The animal type of every mapping of the animal data holder, in list order.
  virtual std::vector<std::string> NpcTypes() = 0;
};

}  // namespace orvane::network
