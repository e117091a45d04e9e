/*
 * Turns a variant name into one experience factor and applies it to two whole-number fields of the
 * player configuration and two multipliers of the NPC configuration. The writes go through
 * loaded_, so applying a variant again starts from the loaded values. The two configurations are
 * looked up independently, and a missing one only logs a warning.
 */
#include "orvane/game/splittests/LevellingSpeedProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/splittests/VariantTokens.hpp"

namespace orvane::gralmok {

float LevellingSpeedProcessor::Multiplier(std::string_view variant) {
  // High is tested before Low and Ultra before Very: "EnabledVeryHighStart" gives 3.0, and a name
  // with neither High nor Low gives 1.0.
  if (HasToken(variant, "High")) {
    if (HasToken(variant, "Ultra")) return 25.0f;
    return HasToken(variant, "Very") ? 3.0f : 1.7f;
  }
  if (HasToken(variant, "Low")) return HasToken(variant, "Very") ? 0.4f : 0.65f;
  return 1.0f;
}

void LevellingSpeedProcessor::ApplyVariant(const std::string& variant) {
  const float m = Multiplier(variant);
  GameConfigManager* configs = GameConfigManager::Instance();
  if (gralmok::PlayerGlobalConfig* player = configs->PlayerGlobalConfig()) {
    loaded_.ScaleRounded(player->xpBaseForPlayerKill, m);
    loaded_.ScaleRounded(player->xpForPlayerKillPerLvl, m);
  } else {
    logging::Warn("cloud",
                  "LevellingSpeedProcessor: no PlayerGlobalConfig loaded; kills by players unchanged");
  }
  if (gralmok::NPCGlobalConfig* npc = configs->Find<gralmok::NPCGlobalConfig>()) {
    loaded_.Scale(npc->xpKillMultiplier, m);
    loaded_.Scale(npc->xpFoodMultiplier, m);
  } else {
    logging::Warn("cloud",
                  "LevellingSpeedProcessor: no NPCGlobalConfig loaded; animal and food experience unchanged");
  }
}

ENGINE_COMPONENT(LevellingSpeedProcessor);
ENGINE_TYPE(LevellingSpeedProcessor);

}  // namespace orvane::gralmok
