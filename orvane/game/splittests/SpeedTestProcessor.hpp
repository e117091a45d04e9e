#pragma once
#include "orvane/cloud/splittests/ABTestProcessor.hpp"
#include "orvane/game/splittests/LoadedValues.hpp"

namespace orvane::gralmok {

// Speeds every player character type up ("fastSpeed") or down ("slowSpeed"):
// the movement and attack speed rows' base and gain by the factor, the attack
// speed cap by the factor and the movement cap by half of it above 1.
class SpeedTestProcessor : public cloud::ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override;

  float slowSpeedMultiplier = 0.7f;
  float fastSpeedMultiplier = 1.3f;

  ENGINE_FIELDS_WITH_BASE(SpeedTestProcessor, cloud::ABTestProcessor, slowSpeedMultiplier,
                          fastSpeedMultiplier)

 private:
  LoadedValues loaded_;
};

}  // namespace orvane::gralmok
