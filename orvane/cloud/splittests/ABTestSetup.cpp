/*
 * Finds a split test by exact id, in list order, skipping null entries.
 */
#include "orvane/cloud/splittests/ABTestSetup.hpp"

namespace orvane::cloud {

ABtest* ABTestSetup::GetTestById(std::string_view id) const {
  for (ABtest* test : abtests)
    if (test != nullptr && test->id == id) return test;
  return nullptr;
}

}  // namespace orvane::cloud
