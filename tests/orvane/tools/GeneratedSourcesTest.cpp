/*
 * Fails when a checked-in generated parser no longer equals what the generator makes of the
 * current declarations. Each test configures a generator, runs it and hands the lines to one
 * shared check, which compares them with the file in the repository. With ORV_REGENERATE set, that
 * check rewrites the file first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Files.hpp"
#include "orvane/tools/CloudParserDataFileWrite.hpp"
#include "orvane/tools/ShippedParserGeneration.hpp"
#include "tests/orvane/tools/FixtureGeneration.hpp"

namespace orvane::tools {
namespace {

namespace fs = std::filesystem;

// The repository root is taken as the folder above the data folder. This holds only while
// ORV_DATA_DIR has no trailing slash, since parent_path would then just drop the slash.
const fs::path kRoot = fs::path(ORV_DATA_DIR).parent_path();

// Must end each line just as WriteLines does, the last one included, or files that are up to date
// would compare as different.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// A generated file in the repository must be what the generator makes of
// today's declarations. After changing a declaration, regenerate with
// ORV_REGENERATE=1 set (or the parser-generator program) and commit the file.
void ExpectCheckedIn(const fs::path& file, const std::vector<std::string>& lines) {
  // Stops here before an empty result could overwrite the checked-in file.
  ASSERT_FALSE(lines.empty());
  // Only the variable's presence counts, so ORV_REGENERATE=0 rewrites the file as well.
  if (std::getenv("ORV_REGENERATE")) {
    ASSERT_TRUE(CloudParserDataFileWrite::WriteLines(file, lines).Ok());
  }
  const engine::FileText kept = engine::Files::ReadAll(file);
  ASSERT_TRUE(kept.Ok()) << kept.error;
  EXPECT_TRUE(kept.text == Joined(lines)) << file << " is not what the generator makes of the declarations; "
                                          << "regenerate it (ORV_REGENERATE=1) and commit it";
}

TEST(GeneratedSources, ShippedParserMatchesTheDeclarations) {
  CloudDataParserGenerator generator;
  ShippedParserGeneration::Configure(generator);
  const std::vector<std::string> lines = ShippedParserGeneration::Generate(generator);
  for (const std::string& error : generator.Errors()) ADD_FAILURE() << error;
  ExpectCheckedIn(kRoot / ShippedParserGeneration::kCheckedInFile, lines);
}

TEST(GeneratedSources, InHouseAdvertParserMatchesTheDeclarations) {
  CloudDataParserGenerator generator;
  ShippedParserGeneration::ConfigureInHouseAds(generator);
  const std::vector<std::string> lines = ShippedParserGeneration::GenerateInHouseAds(generator);
  for (const std::string& error : generator.Errors()) ADD_FAILURE() << error;
  ExpectCheckedIn(kRoot / ShippedParserGeneration::kInHouseAdsFile, lines);
}

TEST(GeneratedSources, FixtureParserMatchesTheDeclarations) {
  CloudDataParserGenerator generator;
  ConfigureFixture(generator);
  // The run has to come first: FixtureParserText only assembles the lines that it left in the
  // generator.
  generator.ReadCustomObject();
  ASSERT_TRUE(generator.Ok());
  ExpectCheckedIn(kRoot / "tests/orvane/tools/FixtureDataParser.hpp", FixtureParserText(generator));
}

}  // namespace
}  // namespace orvane::tools
