/*
 * Maps an animal's tier to a spawn area of the scene, giving null when either is lacking.
 */
#include "orvane/tools/animals/NPCTestTier.hpp"

#include "log/Log.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"

namespace orvane::gralmok {

NPCSpawnArea* FirstSpawnAreaOfTier(const GralSpecificNPCData& data) {
  const common::NPCCustomData* custom = data.CustomData();
  if (!custom) {
    logging::Warn("npc-test", "\"{}\" has no custom data: no tier to spawn it in", data.DisplayName());
    return nullptr;
  }
  const auto areas = NPCSpawnAreaList::Instance()->GetSpawnAreasByTier(custom->Tier());
  // This check must come before front(), which is undefined on an empty list. With several areas
  // of the tier, the list's order decides.
  if (areas.empty()) {
    logging::Warn("npc-test", "the scene has no spawn area of tier {} for \"{}\"", custom->Tier(),
                  data.DisplayName());
    return nullptr;
  }
  return areas.front();
}

}  // namespace orvane::gralmok
