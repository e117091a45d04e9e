/*
 * Picks a random trigger from the list and stores its index, so that the next call can leave it
 * out.
 */
#include "orvane/common/characters/AnimationGroup.hpp"

#include "engine/core/World.hpp"

namespace orvane::common {

ENGINE_TYPE(AnimationGroup);

const std::string& AnimationGroup::GetRandomTrigger() {
  static const std::string kNone;
  const int n = static_cast<int>(Triggers.size());
  if (n == 0) return kNone;
  engine::Random& random = engine::World::Get().GetRandom();
  // With four triggers and index 2 played last, the offset of 1 to 3 gives 3, 0 or 1.
  const int index = lastPlayedIndex >= 0 && lastPlayedIndex < n
                        ? (lastPlayedIndex + 1 + random.Range(0, n - 1)) % n
                        : random.Range(0, n);
  lastPlayedIndex = index;
  return Triggers[static_cast<std::size_t>(index)];
}

}  // namespace orvane::common
