/*
 * Listens for split-test decisions and passes on those for its own abTestID. The subscription flag
 * keeps adding and removing the listener in pairs, whatever the order of calls.
 */
#include "orvane/cloud/splittests/ABTestProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/splittests/ABTestSetupManager.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::cloud {
namespace {
using ProcessEvent = common::Messenger<ABtest*, std::string>;
}

void ABTestProcessor::ApplyVariant(const std::string& /*variant*/) {}

void ABTestProcessor::OnProcessABTest(ABtest* test, std::string variant) {
  if (test == nullptr || test->id != abTestID) return;
  // "none" is recorded but not applied. The record is updated last, so an ApplyVariant override
  // still finds the previous variant in appliedVariant.
  if (!ABtest::IsNoneVariant(variant)) ApplyVariant(variant);
  appliedVariant = std::move(variant);
}

void ABTestProcessor::Subscribe() {
  // Subscribing twice replaces the listener, so one event is not handled twice.
  if (isSubscribed_) Unsubscribe();
  isSubscribed_ = true;
  ProcessEvent::AddListener(ABtestManager::kProcessEvent, this, &ABTestProcessor::OnProcessABTest);
}

// Also on destruction, so that no later run reaches a processor that is gone.
void ABTestProcessor::Unsubscribe() {
  if (!isSubscribed_) return;
  isSubscribed_ = false;
  ProcessEvent::RemoveListener(ABtestManager::kProcessEvent, this, &ABTestProcessor::OnProcessABTest);
}

ABtest* ABTestProcessor::TestObject() {
  // A null result is not kept, so a test missing now can be found by a later call.
  if (testObject_ == nullptr)
    testObject_ = ABTestSetupManager::Instance()->AbTestSetup().GetTestById(abTestID);
  return testObject_;
}

ENGINE_COMPONENT(ABTestProcessor);
ENGINE_TYPE(ABTestProcessor);

}  // namespace orvane::cloud
