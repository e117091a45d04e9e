#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The gameplay statistics' settings. The data holder lists it; its settings come with the statistics.
class GralStatsConfig : public engine::Asset {
 public:
  ENGINE_FIELDS(GralStatsConfig)
};

}  // namespace orvane::gralmok
