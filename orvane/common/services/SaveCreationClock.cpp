/*
 * Picks the moment used to stamp a save: the current world's source if one is set, otherwise the
 * local clock.
 */
#include "orvane/common/services/SaveCreationClock.hpp"

#include "engine/core/World.hpp"

namespace orvane::common {

DateTime SaveCreationClock::Now() {
  engine::World* world = engine::World::Current();
  const SaveCreationClock* clock = world ? world->FindService<SaveCreationClock>() : nullptr;
  return clock && clock->source ? clock->source() : DateTimeHelper::LocalNow();
}

}  // namespace orvane::common
