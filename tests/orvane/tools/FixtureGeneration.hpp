#pragma once
// The generator set up over the parser fixtures, as the checked-in
// FixtureDataParser.hpp was made.
#include <string>
#include <vector>

#include "orvane/tools/CloudDataParserGenerator.hpp"
#include "orvane/tools/CloudParserDataFileWrite.hpp"
#include "tests/orvane/tools/ParserFixtures.hpp"

namespace orvane::tools {

inline constexpr const char* kFixtureKey = "tests/orvane/tools/FixtureData";

inline void ConfigureFixture(CloudDataParserGenerator& generator) {
  common::ObjectSetter root("FixtureData", "CustomObject", false, false, false);
  root.hierarchy = gralmok::FixtureData::Document().Structure();
  generator.AddClasses(root);
  generator.CustomDataObject = {kFixtureKey, "FixtureData"};
  generator.includes = {"tests/orvane/tools/ParserFixtures.hpp"};
}

// The custom-data parser's text of the last custom run.
inline std::vector<std::string> FixtureParserText(const CloudDataParserGenerator& generator) {
  return CloudParserDataFileWrite::CustomParserText(
      "FixtureDataParser", generator.includes, generator.finalSaveWriteLines, generator.readSaveObjectLines,
      generator.generatedReadLines);
}

}  // namespace orvane::tools
