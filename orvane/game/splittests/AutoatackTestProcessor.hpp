#pragma once
#include "orvane/cloud/splittests/ABTestProcessor.hpp"

namespace orvane::gralmok {

// Chooses how the automatic attack keeps its target: "OneHit" stops after one
// hit, "OneTarget" keeps attacking the same target, any other variant jumps
// to the next target.
class AutoatackTestProcessor : public cloud::ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override;

  ENGINE_FIELDS_WITH_BASE(AutoatackTestProcessor, cloud::ABTestProcessor)
};

}  // namespace orvane::gralmok
