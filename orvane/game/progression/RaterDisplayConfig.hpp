#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// How many times the rating prompt may show within a span of time.
struct RaterDisplayConfig {
  int DisplayCount = 0;
  int Time = 0;

  static const common::DocumentFields<RaterDisplayConfig>& Document();

  ENGINE_FIELDS(RaterDisplayConfig, DisplayCount, Time)
};

}  // namespace orvane::gralmok
