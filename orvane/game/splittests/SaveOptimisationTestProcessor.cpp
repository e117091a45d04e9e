/*
 * Broadcasts the configured event on the message bus when the variant equals kOptimisedVariant
 * exactly.
 */
#include "orvane/game/splittests/SaveOptimisationTestProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::gralmok {

void SaveOptimisationTestProcessor::ApplyVariant(const std::string& variant) {
  logging::Debug("cloud", "SaveOptimisationTestProcessor variant applied: {}", variant);
  if (variant != kOptimisedVariant) return;
  // The event name is a configurable field; when it is empty nothing is broadcast and this log
  // entry is the only sign.
  if (saveOptimisation.empty()) {
    logging::Error("cloud", "SaveOptimisationTestProcessor: no event name set; saving stays in full mode");
    return;
  }
  common::Messenger<>::Broadcast(saveOptimisation);
}

ENGINE_COMPONENT(SaveOptimisationTestProcessor);
ENGINE_TYPE(SaveOptimisationTestProcessor);

}  // namespace orvane::gralmok
