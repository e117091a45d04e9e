#include "orvane/game/splittests/AdsTestProcessor.hpp"

#include <string_view>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"

namespace orvane::gralmok {
namespace {

bool Has(std::string_view name, std::string_view token) { return name.find(token) != std::string_view::npos; }

float ThresholdFactor(std::string_view variant) {
  if (Has(variant, "High")) return Has(variant, "Very") ? 0.2f : 0.5f;
  if (Has(variant, "Low")) return Has(variant, "Very") ? 5.0f : 2.0f;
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
  if (variant == "Disabled")
    config->AdsEnabled = false;
  else if (Has(variant, "Enabled"))
    config->AdsEnabled = true;
  loaded_.Scale(config->Threshold, ThresholdFactor(variant));
  config->ShowOnFirstStart = Has(variant, "Start");
}

ENGINE_COMPONENT(AdsTestProcessor);

}  // namespace orvane::gralmok
