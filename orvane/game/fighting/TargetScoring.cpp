#include "orvane/game/fighting/TargetScoring.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/physics/Collider.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

float TargetScoring::Score(const engine::Transform& source, common::CharacterCache& candidate,
                           float maxDistance) {
  const glm::vec3 offset = candidate.GetTransform().Position() - source.Position();
  const float distance = glm::length(offset);
  float score = 0.0f;
  if (distance < maxDistance)
    score += kDistanceWeight * std::pow((maxDistance - distance) / maxDistance, kDistanceExponent);
  const glm::vec3 flat = engine::vec::ProjectOnPlane(offset, source.Up());
  // A candidate standing on the source counts as straight ahead (angle 0).
  const float angle = engine::vec::Angle(source.Forward(), flat);
  score += kAngleWeight * std::pow((180.0f - angle) / 180.0f, kAngleExponent);
  if (candidate.IsPlayer()) score += kPlayerBonus;
  return score;
}

common::CharacterCache* TargetScoring::PickBestTarget(const engine::Transform& source,
                                                      std::span<engine::Collider* const> hits,
                                                      float maxDistance) {
  common::CharacterCache* best = nullptr;
  float bestScore = 0.0f;
  for (engine::Collider* hit : hits) {
    auto* candidate = hit ? hit->GetComponent<common::CharacterCache>() : nullptr;
    // The source is passed over even when the layer mask finds it: at no
    // distance and no angle it would outscore everyone, and a player shares
    // its layer with the other players it fights.
    if (!candidate || &candidate->GetTransform() == &source) continue;
    if (auto* health = candidate->GetCachedComponent<common::HealthController>();
        health && !health->IsAlive())
      continue;
    const float score = Score(source, *candidate, maxDistance);
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

}  // namespace orvane::gralmok
