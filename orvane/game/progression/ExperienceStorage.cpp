/*
 * Bounds experience and level when they are read, since the setters take any int.
 */
#include "orvane/game/progression/ExperienceStorage.hpp"

#include <algorithm>

#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(ExperienceStorage);

int ExperienceStorage::ExperiencePoints() const {
  const int stored = experiencePoints.Value();
  const int clamped = std::clamp(stored, MIN_PLAYER_XP, MAX_PLAYER_XP);
  // A negative value logs this line too.
  if (clamped != stored) logging::Error("progression", "Trying to get higher level than enabled");
  return clamped;
}

int ExperienceStorage::ExperienceLevel() const {
  // A stored 55 reads as 40, and a stored 0 as 1.
  return std::clamp(experienceLevel.Value(), MIN_PLAYER_LEVEL, MAX_PLAYER_LEVEL);
}

}  // namespace orvane::gralmok
