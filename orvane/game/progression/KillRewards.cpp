/*
 * Turns a dead character into an experience amount by the components it carries. An animal's info
 * is tried first and wins over a player's; a character with neither costs an error line and yields
 * 0.
 */
#include "orvane/game/progression/KillRewards.hpp"

#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/animals/NPCLevelFormulas.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"

namespace orvane::gralmok {

int KillRewards::GetExpForKilling(common::CharacterCache& dead) {
  if (auto* npc = dead.GetCachedComponent<GralNPCInfo>()) {
    auto* level = dead.GetCachedComponent<NPCLevelController>();
    // An animal without an economy gives 0 silently, unlike the unknown character below.
    if (!npc->EconomyConfig()) return 0;
    // An animal without a level controller counts as level 1.
    return NPCLevelFormulas::KillExperience(level ? level->Level() : 1, *npc->EconomyConfig());
  }
  if (auto* player = dead.GetCachedComponent<PlayerInfo>())
    return ProgressionFormulas::GetExpForPlayerKill(player->Level());
  logging::Error("progression", "Missing PlayerInfo/NPCInfo on dead character: {}", dead.GetObject().Name());
  return 0;
}

}  // namespace orvane::gralmok
