#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "orvane/common/core/ObjectSetter.hpp"

namespace orvane::tools {

// Whether documents written with an earlier layout of the document classes
// still read with the current one, by comparing the two structure trees.
// The findings and the coloured verdict go to the log; the lists keep the
// findings of the last Compare.
using common::ObjectSetter;

class BackwardCompatibilityStructureCompare {
 public:
  enum class Verdict { Compatible, Extended, Broken };

  static void Compare(const std::vector<ObjectSetter>& currentData,
                      const std::vector<ObjectSetter>& previousVersionData, std::int32_t versionNumber);
  // One level of the walk; appends to the lists.
  static void CompareStructure(const std::vector<ObjectSetter>& Data1, const std::vector<ObjectSetter>& Data2,
                               bool data1IsCurrent, const std::string& data1Path,
                               const std::string& data2Path);
  // The verdict of the last Compare: Broken when it wrote a red line,
  // Extended for the yellow one, Compatible for the lime one.
  static Verdict LastVerdict();

  static std::vector<std::string> currentStructureKeysDifferences;
  static std::vector<std::string> previousStructureKeyDifferences;
  static std::vector<std::string> currentStructureDifferences;
  static std::vector<std::string> previousStructureDifferences;
};

}  // namespace orvane::tools
