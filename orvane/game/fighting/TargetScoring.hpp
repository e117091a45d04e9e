#pragma once
#include <span>

#include "engine/core/Transform.hpp"

namespace engine {
class Collider;
}
namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// How good a target a character is for a source: nearer within the range
// and nearer to the source's forward line scores higher, and players get a
// bonus over animals.
class TargetScoring {
 public:
  static constexpr float kDistanceWeight = 10.0f;
  static constexpr float kAngleWeight = 10.0f;
  static constexpr float kPlayerBonus = 2.0f;
  static constexpr float kDistanceExponent = 1.2f;
  static constexpr float kAngleExponent = 1.7f;

  // The living character of the hits with the highest score above 0; the
  // first of equal scores wins; null when there is none. Hits without a
  // character on their own object are passed over, and so is the source's
  // own character: players and animals share the searched layers, and a
  // searcher always stands nearest and straight ahead of itself.
  static common::CharacterCache* PickBestTarget(const engine::Transform& source,
                                                std::span<engine::Collider* const> hits, float maxDistance);
  static float Score(const engine::Transform& source, common::CharacterCache& candidate, float maxDistance);
};

}  // namespace orvane::gralmok
