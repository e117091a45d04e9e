#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::common {

// A split test applied to the player: its id, the variant and when.
struct AppliedABTest {
  std::string Id;
  std::string AppliedVariant = "none";
  SerializedDateTime AppliedDate;
  SerializedDateTime CompletedDate;

  static const DocumentFields<AppliedABTest>& Document();

  ENGINE_FIELDS(AppliedABTest, Id, AppliedVariant, AppliedDate, CompletedDate)
};

// The split tests applied to the player, merged by id when a save is read.
struct AppliedABTests {
  std::vector<AppliedABTest> AppliedTests;

  static const DocumentFields<AppliedABTests>& Document();

  ENGINE_FIELDS(AppliedABTests, AppliedTests)
};

}  // namespace orvane::common
