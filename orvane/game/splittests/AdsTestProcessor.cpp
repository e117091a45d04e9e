/*
 * Turns the tokens of a variant's name into advert settings: the on/off switch, the scaled
 * threshold and the first-start flag. Without a loaded AdsConfig it warns and changes nothing.
 */
#include "orvane/game/splittests/AdsTestProcessor.hpp"

#include <string_view>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"
#include "orvane/game/splittests/VariantTokens.hpp"

namespace orvane::gralmok {
namespace {
// High is tested before Low, so a name with both counts as High. By these factors 60 becomes 30
// for High and 12 with Very, or 120 for Low and 300 with Very.
float ThresholdFactor(std::string_view variant) {
  if (HasToken(variant, "High")) return HasToken(variant, "Very") ? 0.2f : 0.5f;
  if (HasToken(variant, "Low")) return HasToken(variant, "Very") ? 5.0f : 2.0f;
  return 1.0f;
}

}  // namespace

void AdsTestProcessor::ApplyVariant(const std::string& variant) {
  // A trace of development builds only.
  logging::Trace("cloud", "AdsTestProcessor variant applied: {}", variant);
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  AdsConfig* config = holder ? holder->GetConfig<AdsConfig>() : nullptr;
  if (config == nullptr) {
    logging::Warn("cloud", "AdsTestProcessor: no AdsConfig loaded; variant '{}' not applied", variant);
    return;
  }
  // A name that fits neither test leaves AdsEnabled as it was.
  if (variant == "Disabled")
    config->AdsEnabled = false;
  else if (HasToken(variant, "Enabled"))
    config->AdsEnabled = true;
  loaded_.Scale(config->Threshold, ThresholdFactor(variant));
  // Assigned in both cases, so a true left by an earlier variant does not survive.
  config->ShowOnFirstStart = HasToken(variant, "Start");
}

ENGINE_COMPONENT(AdsTestProcessor);
ENGINE_TYPE(AdsTestProcessor);

}  // namespace orvane::gralmok
