/*
 * Translates a variant's name into an AutoAttackMode and writes it to the current GameplayConfig.
 * Names are compared whole and with case.
 */
#include "orvane/game/splittests/AutoatackTestProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

void AutoatackTestProcessor::ApplyVariant(const std::string& variant) {
  logging::Debug("cloud", "AutoatackTestProcessor variant applied: {}", variant);
  // The last branch also takes empty and unknown names, which makes ContinuousWithTargetSwitch the
  // default.
  const AutoAttackMode mode = variant == "OneHit"      ? AutoAttackMode::SingleHit
                              : variant == "OneTarget" ? AutoAttackMode::Continuous
                                                       : AutoAttackMode::ContinuousWithTargetSwitch;
  gralmok::GameplayConfig* config = GameConfigManager::Instance()->GameplayConfig();
  // The chosen mode is not remembered here, so the variant has to be applied again once a config
  // is loaded.
  if (config == nullptr) {
    logging::Warn("cloud", "AutoatackTestProcessor: no GameplayConfig loaded; variant '{}' not applied",
                  variant);
    return;
  }
  config->autoAttackMode = mode;
}

ENGINE_COMPONENT(AutoatackTestProcessor);
ENGINE_TYPE(AutoatackTestProcessor);

}  // namespace orvane::gralmok
