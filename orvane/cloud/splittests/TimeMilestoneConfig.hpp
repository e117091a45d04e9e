#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::cloud {

// Amounts of total play time, in seconds and in any order, that are
// reported once each to analytics.
class TimeMilestoneConfig : public engine::Asset {
 public:
  std::vector<int> milestones;

  const std::vector<int>& Milestones() const { return milestones; }

  ENGINE_FIELDS(TimeMilestoneConfig, milestones)
};

}  // namespace orvane::cloud
