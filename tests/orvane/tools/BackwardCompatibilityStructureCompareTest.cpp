/*
 * Checks how two trees of field descriptions, a current and a previous one, are judged for
 * compatibility. Compare writes its verdict to the log and leaves the details in static lists and
 * in LastVerdict, which the tests read straight after the call. Since that state is shared by all
 * calls, it has to be read before the next Compare. Most cases start from one sample tree and
 * change a copy of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/CaptureSink.hpp"
#include "orvane/tools/BackwardCompatibilityStructureCompare.hpp"

namespace orvane::tools {
namespace {

using Compare = BackwardCompatibilityStructureCompare;
using Tree = std::vector<ObjectSetter>;

// The last two constructor flags stay false, even for the node in the sample tree whose type is a
// List.
ObjectSetter Node(std::string type, std::string name, bool isKey = false, Tree children = {}) {
  ObjectSetter node(std::move(type), std::move(name), isKey, false, false);
  node.hierarchy = std::move(children);
  return node;
}

// A config with a scalar, a keyed list and a nested class.
Tree Shipped() {
  // The changes below address these children by index: 0 is StartGems, 1 is Packages with its key
  // PackageId first, and 2 is Limits. Reordering them would alter what the cases test.
  return {Node("EconomyConfig", "Economy", false,
               {Node("Int32", "StartGems"),
                Node("List<CurrencyPackage>", "Packages", false,
                     {Node("String", "PackageId", true), Node("Int32", "Price")}),
                Node("Limits", "Limits", false, {Node("Single", "MaxMultiplier")})})};
}

// The verdict texts are compared whole, including the trailing space and line break. The 7 in them
// is the version that the table test passes to Compare.
const std::string kLime = "<color=lime> Backward compatibility with version: 7 SUCCESS </color> \n";
const std::string kYellow =
    "<color=yellow> Backward compatibility with version: 7 SUCCESS. Current structure is different than "
    "previous "
    "structure. </color> \n";
const std::string kPreviousDifferent =
    "<color=red> Backward compatibility with version: 7 ERROR. Previous structure is different than current "
    "structure! </color> \n";
const std::string kPreviousKeys =
    "<color=red> Backward compatibility with version: 7 ERROR. Previous structure got different keys! "
    "</color> \n";
const std::string kCurrentKeys =
    "<color=red> Backward compatibility with version: 7 ERROR. Current structure got different keys! "
    "</color> \n";

// Keeps the Info lines in the order they were logged. The individual differences are logged as
// errors, so they do not mix with the verdicts.
std::vector<std::string> InfoLines(logging::Capture& capture) {
  std::vector<std::string> lines;
  for (const logging::CapturedLine& line : capture.Lines())
    if (line.level == logging::Level::Info) lines.push_back(line.text);
  return lines;
}

// One change to the sample tree with its expected outcome. keyDifferences is a single number
// because it is checked against both key lists.
struct Case {
  const char* what;
  void (*change)(Tree& current);
  std::vector<std::string> verdicts;
  Compare::Verdict verdict;
  std::size_t currentDifferences, previousDifferences, keyDifferences;
};

TEST(BackwardCompatibilityStructureCompare, VerdictsByChange) {
  // An added field counts on the current side and still passes as Extended; a removed one counts
  // on the previous side and breaks compatibility. A changed type counts on both, because
  // StartGems as Int64 is unknown to the previous tree and StartGems as Int32 to the current one.
  // A changed key mark leaves both difference lists empty, fills both key lists and gives two
  // verdict lines.
  const std::vector<Case> cases = {
      {"identical", [](Tree&) {}, {kLime}, Compare::Verdict::Compatible, 0, 0, 0},
      {"field added",
       [](Tree& t) { t[0].hierarchy.push_back(Node("Boolean", "Enabled")); },
       {kYellow},
       Compare::Verdict::Extended,
       1,
       0,
       0},
      {"field removed",
       [](Tree& t) { t[0].hierarchy.erase(t[0].hierarchy.begin()); },
       {kPreviousDifferent},
       Compare::Verdict::Broken,
       0,
       1,
       0},
      {"type changed",
       [](Tree& t) { t[0].hierarchy[0].type = "Int64"; },
       {kPreviousDifferent},
       Compare::Verdict::Broken,
       1,
       1,
       0},
      {"key mark changed",
       [](Tree& t) { t[0].hierarchy[1].hierarchy[0].isKey = false; },
       {kPreviousKeys, kCurrentKeys},
       Compare::Verdict::Broken,
       0,
       0,
       1},
      // Old documents carry the nested members; the current class reads none of them.
      {"nested class emptied",
       [](Tree& t) { t[0].hierarchy[2].hierarchy.clear(); },
       {kPreviousDifferent},
       Compare::Verdict::Broken,
       0,
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes its own new tree, so changes do not add up from case to case.
    Tree current = Shipped();
    c.change(current);
    logging::Capture capture;
    Compare::Compare(current, Shipped(), 7);
    EXPECT_EQ(InfoLines(capture), c.verdicts);
    EXPECT_EQ(Compare::LastVerdict(), c.verdict);
    EXPECT_EQ(Compare::currentStructureDifferences.size(), c.currentDifferences);
    EXPECT_EQ(Compare::previousStructureDifferences.size(), c.previousDifferences);
    EXPECT_EQ(Compare::currentStructureKeysDifferences.size(), c.keyDifferences);
    EXPECT_EQ(Compare::previousStructureKeyDifferences.size(), c.keyDifferences);
  }
}

TEST(BackwardCompatibilityStructureCompare, EntriesNameTheFieldAndItsPath) {
  Tree current = Shipped();
  // Extra sits at the root, where the path is empty, so its entry starts with the space that
  // separates path and field.
  current.push_back(Node("Int32", "Extra"));
  current[0].hierarchy[1].hierarchy[0].isKey = false;
  logging::Capture capture;
  Compare::Compare(current, Shipped(), 3);

  ASSERT_EQ(Compare::currentStructureDifferences.size(), 1u);
  EXPECT_EQ(Compare::currentStructureDifferences[0], " Extra|Int32 was not found in previous structure");
  EXPECT_TRUE(capture.Contains(logging::Level::Error,
                               "[CURRENT STRUCTURE] Extra|Int32 was not found in previous structure\n"));
  // A key entry gives the path and key mark on both sides. PackageId lies two levels down, so both
  // Economy and Packages appear in its path, each as name|type.
  ASSERT_EQ(Compare::currentStructureKeysDifferences.size(), 1u);
  EXPECT_EQ(Compare::currentStructureKeysDifferences[0],
            "->Economy|EconomyConfig->Packages|List<CurrencyPackage> --> PackageId|String is key: False is "
            "different than [PREVIOUS STRUCTURE KEY] ->Economy|EconomyConfig->Packages|List<CurrencyPackage>"
            "PackageId|String is key: True");
  EXPECT_TRUE(capture.Contains(logging::Level::Error, "[PREVIOUS STRUCTURE KEY]->Economy|EconomyConfig"));
}

TEST(BackwardCompatibilityStructureCompare, DuplicateNamesAreEachCompared) {
  // One current node meets two previous nodes of equal name and type, both with the other key
  // mark. Each pairing is recorded, 1 x 2 = 2 entries on either side, so the search must not stop
  // at the first match.
  const Tree current = {Node("Int32", "Id", true)};
  const Tree previous = {Node("Int32", "Id", false), Node("Int32", "Id", false)};
  logging::Capture capture;
  Compare::Compare(current, previous, 1);
  EXPECT_EQ(Compare::currentStructureKeysDifferences.size(), 2u);
  EXPECT_EQ(Compare::previousStructureKeyDifferences.size(), 2u);
}

TEST(BackwardCompatibilityStructureCompare, ListsAreReplacedAtTheNextCompare) {
  Tree current = Shipped();
  current.push_back(Node("Int32", "Extra"));
  Compare::Compare(current, Shipped(), 1);
  ASSERT_EQ(Compare::currentStructureDifferences.size(), 1u);
  // Comparing equal trees must empty the static lists; otherwise the entry for Extra would survive
  // from the call before.
  Compare::Compare(Shipped(), Shipped(), 2);
  EXPECT_TRUE(Compare::currentStructureDifferences.empty());
  EXPECT_EQ(Compare::LastVerdict(), Compare::Verdict::Compatible);
}

}  // namespace
}  // namespace orvane::tools
