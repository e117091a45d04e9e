/*
 * Compares two field trees in both directions and turns the findings into one verdict. Compare
 * empties the four static lists, walks current against previous and then previous against current,
 * and logs what CompareStructure collected. A field that exists only in the current tree is a
 * permitted extension, while one that exists only in the previous tree, or a changed key mark,
 * breaks compatibility. LastVerdict reads the same lists afterwards, so its answer holds until the
 * next Compare or until someone edits the public lists.
 */
#include "orvane/tools/BackwardCompatibilityStructureCompare.hpp"

#include "log/Log.hpp"

namespace orvane::tools {
namespace {

const char* Mark(bool value) { return value ? "True" : "False"; }

// Name and type together identify a field, in the form "hp|int".
std::string Field(const ObjectSetter& node) { return node.name + "|" + node.type; }

void LogAll(const std::vector<std::string>& entries, const char* tag) {
  for (const std::string& entry : entries) logging::Error("tools", "{}{}\n", tag, entry);
}

void LogVerdict(const char* colour, std::int32_t version, const char* verdict) {
  logging::Info("tools", "<color={}> Backward compatibility with version: {} {} </color> \n", colour, version,
                verdict);
}

}  // namespace

std::vector<std::string> BackwardCompatibilityStructureCompare::currentStructureKeysDifferences;
std::vector<std::string> BackwardCompatibilityStructureCompare::previousStructureKeyDifferences;
std::vector<std::string> BackwardCompatibilityStructureCompare::currentStructureDifferences;
std::vector<std::string> BackwardCompatibilityStructureCompare::previousStructureDifferences;

void BackwardCompatibilityStructureCompare::Compare(const std::vector<ObjectSetter>& currentData,
                                                    const std::vector<ObjectSetter>& previousVersionData,
                                                    std::int32_t versionNumber) {
  // CompareStructure only appends, so findings of an earlier run would otherwise count towards
  // this verdict.
  currentStructureKeysDifferences = {};
  previousStructureKeyDifferences = {};
  currentStructureDifferences = {};
  previousStructureDifferences = {};

  // One pass finds only what its first tree has and the second lacks, hence the swapped second
  // call. A field changed from hp|int to hp|float is missing in both passes and therefore ends in
  // a red verdict.
  CompareStructure(currentData, previousVersionData, true, "", "");
  CompareStructure(previousVersionData, currentData, false, "", "");

  LogAll(currentStructureDifferences, "[CURRENT STRUCTURE]");
  LogAll(previousStructureDifferences, "[PREVIOUS STRUCTURE]");
  LogAll(currentStructureKeysDifferences, "[CURRENT STRUCTURE KEY]");
  LogAll(previousStructureKeyDifferences, "[PREVIOUS STRUCTURE KEY]");

  // Tracks the two checks on the previous structure, so that the yellow and lime lines below stay
  // out after a red one. The check on current keys needs no flag, because the success lines are
  // its else branches.
  bool compatible = true;
  if (!previousStructureKeyDifferences.empty()) {
    LogVerdict("red", versionNumber, "ERROR. Previous structure got different keys!");
    compatible = false;
  }
  if (!previousStructureDifferences.empty()) {
    LogVerdict("red", versionNumber, "ERROR. Previous structure is different than current structure!");
    compatible = false;
  }
  if (!currentStructureKeysDifferences.empty()) {
    LogVerdict("red", versionNumber, "ERROR. Current structure got different keys!");
  } else if (!currentStructureDifferences.empty() && compatible) {
    LogVerdict("yellow", versionNumber, "SUCCESS. Current structure is different than previous structure.");
  } else if (compatible) {
    LogVerdict("lime", versionNumber, "SUCCESS");
  }
}

void BackwardCompatibilityStructureCompare::CompareStructure(const std::vector<ObjectSetter>& Data1,
                                                             const std::vector<ObjectSetter>& Data2,
                                                             bool data1IsCurrent,
                                                             const std::string& data1Path,
                                                             const std::string& data2Path) {
  // The direction picks the lists and the wording; the recursion passes it on unchanged, so nested
  // findings land in the same lists as their parents.
  auto& keyDifferences = data1IsCurrent ? currentStructureKeysDifferences : previousStructureKeyDifferences;
  auto& differences = data1IsCurrent ? currentStructureDifferences : previousStructureDifferences;
  const char* otherKeyTag = data1IsCurrent ? " is different than [PREVIOUS STRUCTURE KEY] "
                                           : " is different than [CURRENT STRUCTURE KEY] ";
  const char* notFound =
      data1IsCurrent ? " was not found in previous structure" : " was not found in current structure";

  for (const ObjectSetter& a : Data1) {
    bool found = false;
    for (const ObjectSetter& b : Data2) {
      if (a.name != b.name || a.type != b.type) continue;
      // Descends when either side has fields: a nested class whose fields
      // were all removed must show them missing, since an old document's
      // members would no longer read.
      if (!a.hierarchy.empty() || !b.hierarchy.empty()) {
        // The paths grow by one step per level: a missing field hp|int inside stats|Stats is
        // reported under "->stats|Stats".
        CompareStructure(a.hierarchy, b.hierarchy, data1IsCurrent, data1Path + "->" + Field(a),
                         data2Path + "->" + Field(b));
      }
      // A matched pair with different key marks is met in both passes, so it enters both key lists
      // and gives two red lines.
      if (a.isKey != b.isKey) {
        keyDifferences.push_back(data1Path + " --> " + Field(a) + " is key: " + Mark(a.isKey) + otherKeyTag +
                                 data2Path + Field(b) + " is key: " + Mark(b.isKey));
      }
      // The search goes on after a match, so a repeated name and type in the second list is
      // compared as well.
      found = true;
    }
    if (!found) differences.push_back(data1Path + " " + Field(a) + notFound);
  }
}

BackwardCompatibilityStructureCompare::Verdict BackwardCompatibilityStructureCompare::LastVerdict() {
  // Has to test the same three lists as the red lines in Compare; a new breaking rule belongs in
  // both places. Before the first Compare the lists are empty and the answer is Compatible.
  if (!previousStructureKeyDifferences.empty() || !previousStructureDifferences.empty() ||
      !currentStructureKeysDifferences.empty())
    return Verdict::Broken;
  return currentStructureDifferences.empty() ? Verdict::Compatible : Verdict::Extended;
}

}  // namespace orvane::tools
