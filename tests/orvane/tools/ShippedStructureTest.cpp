/*
 * Checks the structure tree of the current document declarations against the newest tree kept on
 * disk, then checks that the tree survives a trip through JSON and that malformed JSON is refused.
 * The comparison leaves its verdict and its lists of differences in static members, so they are
 * read right after Compare.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "log/CaptureSink.hpp"
#include "orvane/tools/BackwardCompatibilityStructureCompare.hpp"
#include "orvane/tools/StructureTree.hpp"

namespace orvane::tools {
namespace {

namespace fs = std::filesystem;

const fs::path kStructures = fs::path(ORV_DATA_DIR) / "cloud" / "structure";

// Documents written by the last released version must still read. After a
// release, record its tree with ORV_RECORD_STRUCTURE=<version> set.
TEST(ShippedStructure, LastReleasedDocumentsStillRead) {
  const auto current = StructureTree::Current();
  ASSERT_FALSE(current.empty());
  // Recording comes before the lookup of the latest version, so a tree just recorded as the newest
  // is the one loaded and compared below, in effect with itself.
  if (const char* record = std::getenv("ORV_RECORD_STRUCTURE")) {
    ASSERT_TRUE(StructureTree::Save(kStructures / (std::string(record) + ".json"), current).Ok());
  }
  // The number is turned back into a file name, 12 giving 12.json, so trees are kept under plain
  // decimal names.
  const std::optional<int> version = StructureTree::LatestVersion(kStructures);
  ASSERT_TRUE(version) << "no structure tree kept in " << kStructures;
  std::string error;
  const auto previous = StructureTree::Load(kStructures / (std::to_string(*version) + ".json"), error);
  ASSERT_TRUE(previous) << error;

  logging::Capture capture;
  BackwardCompatibilityStructureCompare::Compare(current, *previous, *version);
  EXPECT_NE(BackwardCompatibilityStructureCompare::LastVerdict(),
            BackwardCompatibilityStructureCompare::Verdict::Broken);
  for (const std::string& entry : BackwardCompatibilityStructureCompare::previousStructureDifferences)
    ADD_FAILURE() << "no longer read:" << entry;
  for (const std::string& entry : BackwardCompatibilityStructureCompare::previousStructureKeyDifferences)
    ADD_FAILURE() << "key changed:" << entry;
}

TEST(ShippedStructure, TheDeclarationsCarryKindsKeysAndReplacedLists) {
  const auto current = StructureTree::Current();
  std::string error;
  const auto back = StructureTree::FromJson(StructureTree::ToJson(current), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, current);

  // Somewhere in the shipped declarations: a keyed list with its key marked,
  // and a replaced list.
  bool keyed = false;
  bool replaced = false;
  // The lambda is handed itself as self because it cannot name itself while its own type is being
  // deduced.
  auto walk = [&](auto&& self, const std::vector<common::ObjectSetter>& level) -> void {
    for (const common::ObjectSetter& node : level) {
      // Only direct children count as a list's key; one nested deeper, inside a record, does not
      // set the flag for this list.
      if (node.isListOrArray && !node.overwriteList)
        for (const common::ObjectSetter& child : node.hierarchy) keyed |= child.isKey;
      replaced |= node.isListOrArray && node.overwriteList;
      self(self, node.hierarchy);
    }
  };
  walk(walk, current);
  EXPECT_TRUE(keyed);
  EXPECT_TRUE(replaced);
}

TEST(StructureTree, MalformedTreesAreRefused) {
  // In turn: unclosed text, an object at the top, a node without a type, a number for isKey, and
  // an object for hierarchy.
  for (const char* text :
       {"{", "{}", "[{\"name\": \"a\"}]", "[{\"type\": \"Int32\", \"name\": \"a\", \"isKey\": 1}]",
        "[{\"type\": \"Int32\", \"name\": \"a\", \"hierarchy\": {}}]"}) {
    std::string error;
    EXPECT_FALSE(StructureTree::FromJson(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace orvane::tools
