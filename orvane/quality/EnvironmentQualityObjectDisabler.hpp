#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::quality {

// Switches its object off on quality levels below minQuality.
class EnvironmentQualityObjectDisabler : public engine::Component {
 public:
  void OnStart() override;

  int minQuality = 1;

  ENGINE_FIELDS(EnvironmentQualityObjectDisabler, minQuality)
};

}  // namespace orvane::quality
