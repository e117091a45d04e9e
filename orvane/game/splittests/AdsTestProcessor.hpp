#pragma once
#include "orvane/cloud/splittests/ABTestProcessor.hpp"
#include "orvane/game/splittests/LoadedValues.hpp"

namespace orvane::gralmok {

// Reads the variant's name as tokens: "Disabled" (the whole name) switches
// adverts off, "Enabled" on; "High"/"Low", with "Very" for more, shorten or
// lengthen the interval between adverts; "Start" allows adverts before the
// first level, and its absence forbids them.
class AdsTestProcessor : public cloud::ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override;

  ENGINE_FIELDS_WITH_BASE(AdsTestProcessor, cloud::ABTestProcessor)

 private:
  LoadedValues loaded_;
};

}  // namespace orvane::gralmok
