#include "orvane/game/splittests/NPCDamageTestProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

void NPCDamageTestProcessor::ApplyVariant(const std::string& variant) {
  logging::Debug("cloud", "NPCDamageTestProcessor variant applied: {}", variant);
  const float factor = variant == "highNPCDamage" ? 2.5f : variant == "lowNPCDamage" ? 0.4f : 1.0f;
  NPCGlobalConfig* config = GameConfigManager::Instance()->Find<NPCGlobalConfig>();
  if (!config) {
    logging::Error("cloud", "NPCDamageTestProcessor: no NPCGlobalConfig to scale");
    return;
  }
  // From the loaded value: a second application of the same variant leaves
  // the damage as the first did.
  loaded_.Scale(config->npcGlobalDamageMultiplier.baseValue, factor);
}

ENGINE_COMPONENT(NPCDamageTestProcessor);
ENGINE_TYPE(NPCDamageTestProcessor);

}  // namespace orvane::gralmok
