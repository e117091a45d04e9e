#include "orvane/game/splittests/LevellingSpeedProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {
namespace {

bool Has(std::string_view name, std::string_view token) { return name.find(token) != std::string_view::npos; }

}  // namespace

float LevellingSpeedProcessor::Multiplier(std::string_view variant) {
  if (Has(variant, "High")) {
    if (Has(variant, "Ultra")) return 25.0f;
    return Has(variant, "Very") ? 3.0f : 1.7f;
  }
  if (Has(variant, "Low")) return Has(variant, "Very") ? 0.4f : 0.65f;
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
  if (gralmok::NPCGlobalConfig* npc = configs->NPCGlobalConfig()) {
    loaded_.Scale(npc->xpKillMultiplier, m);
    loaded_.Scale(npc->xpFoodMultiplier, m);
  } else {
    logging::Warn("cloud",
                  "LevellingSpeedProcessor: no NPCGlobalConfig loaded; animal and food experience unchanged");
  }
}

ENGINE_COMPONENT(LevellingSpeedProcessor);

}  // namespace orvane::gralmok
