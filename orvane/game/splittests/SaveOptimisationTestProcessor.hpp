#pragma once
#include <string>

#include "orvane/cloud/splittests/ABTestProcessor.hpp"

namespace orvane::gralmok {

// Puts the player save on optimised saving ("optimisedSave"): it raises the
// message-bus event named by saveOptimisation, which the save controller
// hears from its creation on and which ends its full save mode for the run.
// Any other variant keeps full saving.
class SaveOptimisationTestProcessor : public cloud::ABTestProcessor {
 public:
  static constexpr std::string_view kOptimisedVariant = "optimisedSave";

  void ApplyVariant(const std::string& variant) override;

  std::string saveOptimisation = "splitTestEvent_saveOptimisation";

  ENGINE_FIELDS_WITH_BASE(SaveOptimisationTestProcessor, cloud::ABTestProcessor, saveOptimisation)
};

}  // namespace orvane::gralmok
