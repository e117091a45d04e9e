#pragma once
#include "orvane/cloud/splittests/ABTestProcessor.hpp"
#include "orvane/game/splittests/LoadedValues.hpp"

namespace orvane::gralmok {

// Makes every animal hit harder ("highNPCDamage", 2.5 times) or softer
// ("lowNPCDamage", 0.4 times) through the animals' global damage multiplier.
class NPCDamageTestProcessor : public cloud::ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override;

  ENGINE_FIELDS_WITH_BASE(NPCDamageTestProcessor, cloud::ABTestProcessor)

 private:
  LoadedValues loaded_;
};

}  // namespace orvane::gralmok
