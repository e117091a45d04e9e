#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// One active in-house advert's counters for the player, loaded from and
// counted into the player's stored in-house advert statistics.
struct InHouseAdDisplayData {
  int displayCount = 0;
  int clickedCount = 0;
  int nextGraphicToDisplayIndex = 0;

  ENGINE_FIELDS(InHouseAdDisplayData, displayCount, clickedCount, nextGraphicToDisplayIndex)
};

}  // namespace orvane::gralmok
