/*
 * Records the rating prompt's displays and yes clicks, each with a count, a gameplay time, a date
 * and a version, all numbers starting at 0.
 */
#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::gralmok {

// What the app-rating prompt has shown and been answered.
struct RaterStatistics {
  int DisplayCount = 0;
  int ClickedCount = 0;
  // Gameplay time, not a calendar date; the date is kept beside it in LastDisplayTime.
  int LastDisplayGameplayTime = 0;
  common::SerializedDateTime LastDisplayTime;
  int LastYesClickGameplayTime = 0;
  common::SerializedDateTime LastYesClickedTime;
  int LastDisplayVersion = 0;
  int LastYesClickedVersion = 0;

  static const common::DocumentFields<RaterStatistics>& Document();

  // Names the same members as Document(). Both lists are kept by hand, so a new member goes into
  // each.
  ENGINE_FIELDS(RaterStatistics, DisplayCount, ClickedCount, LastDisplayGameplayTime, LastDisplayTime,
                LastYesClickGameplayTime, LastYesClickedTime, LastDisplayVersion, LastYesClickedVersion)
};

}  // namespace orvane::gralmok
