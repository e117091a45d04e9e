/*
 * Answers, from an area's tier, whitelist, radius and pack, which animals may appear there and
 * whether it can be filled now. It keeps no state: types and player positions are read afresh on
 * each call.
 */
#include "orvane/game/animals/NPCSpawnRules.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/GameDifficultyProvider.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"

namespace orvane::gralmok {

void NPCSpawnRules::GetAllowedNpcTypes(const NPCSpawnArea& area, std::vector<const std::string*>& out) {
  out.clear();
  const std::vector<std::string>& types = GameDifficultyProvider::Instance()->GetNpcsByTier(area.Tier());
  const std::vector<std::string>& allowed = area.AllowedNpcs();
  // An empty whitelist allows every type of the tier. The pointers are valid only while the tier
  // list they point into stays unchanged.
  for (const std::string& t : types)
    if (allowed.empty() || std::find(allowed.begin(), allowed.end(), t) != allowed.end()) out.push_back(&t);
}

bool NPCSpawnRules::IsPlayerNear(const NPCSpawnArea& area, float distance) {
  const float reach = area.GetRadius(SpawnAreaRadiusType::SpawnArea) + distance;
  const glm::vec3 center = area.Center();
  for (common::CharacterCache* player : common::CharacterCaches::Instance()->PlayerCaches()) {
    const glm::vec3 d = player->GetTransform().Position() - center;
    // Squared lengths avoid a root. A radius of 5 plus a distance of 20 gives 625, so a player
    // exactly 25 away is not near. Height counts too.
    if (reach * reach > glm::dot(d, d)) return true;
  }
  return false;
}

bool NPCSpawnRules::CanSpawnIn(const NPCSpawnArea& area, float distance) {
  return area.Pack() == nullptr && !IsPlayerNear(area, distance);
}

}  // namespace orvane::gralmok
