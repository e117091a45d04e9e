#pragma once
#include "orvane/cloud/splittests/ABTestProcessor.hpp"
#include "orvane/game/splittests/LoadedValues.hpp"

namespace orvane::gralmok {

// Gives every player character type more ("highLife", 2.5 times) or less
// ("lowLife", 0.4 times) maximum health; the health cap stays.
class LifeTestProcessor : public cloud::ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override;

  ENGINE_FIELDS_WITH_BASE(LifeTestProcessor, cloud::ABTestProcessor)

 private:
  LoadedValues loaded_;
};

}  // namespace orvane::gralmok
