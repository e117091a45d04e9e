#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/splittests/ABtest.hpp"

namespace orvane::cloud {

// Base of the components that turn one split test's decision into a change
// of the game. It hears every "cloudEvent_processABTest" from its creation
// to its destruction and hands a real variant of its own test to
// ApplyVariant.
class ABTestProcessor : public engine::Component {
 public:
  void OnCreate() override { Subscribe(); }
  void OnDestroy() override { Unsubscribe(); }

  // Called with the variant name when this processor's test gets a real
  // variant; the base does nothing.
  virtual void ApplyVariant(const std::string& variant);

  void OnProcessABTest(ABtest* test, std::string variant);
  void Subscribe();
  void Unsubscribe();

  // The set's test with abTestID, cached once found (searched again while
  // absent).
  ABtest* TestObject();
  const std::string& AppliedVariant() const { return appliedVariant; }

  std::string abTestID;
  std::string appliedVariant{ABtest::VARIANT_NONE};

  ENGINE_FIELDS(ABTestProcessor, abTestID)

 private:
  bool isSubscribed_ = false;
  ABtest* testObject_ = nullptr;
};

}  // namespace orvane::cloud
