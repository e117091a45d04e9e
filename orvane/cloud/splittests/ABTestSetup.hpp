#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/cloud/splittests/ABtest.hpp"

namespace orvane::cloud {

// The split tests in play, in a fixed order. Refers to the data holder's
// tests (which live as long as the holder), so later imports still change
// their fields.
struct ABTestSetup {
  ABTestSetup() = default;
  explicit ABTestSetup(std::vector<ABtest*> tests) : abtests(std::move(tests)) {}

  std::vector<ABtest*>& Abtests() { return abtests; }
  const std::vector<ABtest*>& Abtests() const { return abtests; }

  // The first test with that id, else null.
  ABtest* GetTestById(std::string_view id) const;

  std::vector<ABtest*> abtests;
};

}  // namespace orvane::cloud
