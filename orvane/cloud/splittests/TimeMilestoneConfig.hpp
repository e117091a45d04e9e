#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::cloud {

// The time milestones that split-test conditions name. The data holder lists it; its milestones come with the
// conditions.
class TimeMilestoneConfig : public engine::Asset {
 public:
  ENGINE_FIELDS(TimeMilestoneConfig)
};

}  // namespace orvane::cloud
