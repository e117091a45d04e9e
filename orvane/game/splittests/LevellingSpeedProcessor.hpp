#pragma once
#include "orvane/cloud/splittests/ABTestProcessor.hpp"
#include "orvane/game/splittests/LoadedValues.hpp"

namespace orvane::gralmok {

// Scales the experience from kills and food by the variant's tokens: "High"
// faster (with "Very" or "Ultra" much faster), "Low" slower (with "Very"
// slower still). Whole-number experience rounds halves to even.
class LevellingSpeedProcessor : public cloud::ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override;
  static float Multiplier(std::string_view variant);

  ENGINE_FIELDS_WITH_BASE(LevellingSpeedProcessor, cloud::ABTestProcessor)

 private:
  LoadedValues loaded_;
};

}  // namespace orvane::gralmok
