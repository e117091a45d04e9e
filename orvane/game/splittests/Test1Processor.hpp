#pragma once
#include "orvane/cloud/splittests/ABTestProcessor.hpp"

namespace orvane::gralmok {

// A sample processor: logs the variants "A" and "B" and changes nothing.
class Test1Processor : public cloud::ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override;

  ENGINE_FIELDS_WITH_BASE(Test1Processor, cloud::ABTestProcessor)
};

}  // namespace orvane::gralmok
