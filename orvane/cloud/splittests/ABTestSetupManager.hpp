#pragma once
#include "orvane/cloud/splittests/ABTestSetup.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {
class ParserBase;
}

namespace orvane::cloud {

// Builds the set of split tests once, from the data holder, and hands the
// same set to the assignment, the processors and analytics.
class ABTestSetupManager : public common::SingletonBehaviour<ABTestSetupManager> {
 public:
  void OnStart() override;

  // Built on the first read, then the same object.
  ABTestSetup& AbTestSetup();
  void SetAbTestSetup(ABTestSetup setup);

  // Every split test of the data holder, in its order.
  static ABTestSetup BuildSetup();

 private:
  common::ParserBase* parser_ = nullptr;
  bool isSetupBuilt_ = false;
  ABTestSetup abTestSetup_;
};

}  // namespace orvane::cloud
