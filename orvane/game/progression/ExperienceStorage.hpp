#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::gralmok {

// A player's experience points and level. Reads clamp to the game's limits
// (points with an error line, the level silently); the stored values stay as
// written, so an edited save is clamped again at every read.
class ExperienceStorage {
 public:
  static constexpr int MIN_PLAYER_LEVEL = 1;
  static constexpr int MAX_PLAYER_LEVEL = 40;
  static constexpr int MIN_PLAYER_XP = 0;
  static constexpr int MAX_PLAYER_XP = 500000000;

  int ExperiencePoints() const;
  void SetExperiencePoints(int v) { experiencePoints.SetValue(v); }
  int ExperienceLevel() const;
  void SetExperienceLevel(int v) { experienceLevel.SetValue(v); }

  common::SafeInt experiencePoints{0};
  common::SafeInt experienceLevel{1};

  ENGINE_FIELDS(ExperienceStorage, experiencePoints, experienceLevel)
};

}  // namespace orvane::gralmok
