/*
 * Runs the wizard without its screen and compares what it writes, byte for byte, with files kept
 * beside the tests. A run is filled with model, material and clip paths, a name, a tier and an
 * output folder; running it saves the animal and leaves behind the messages still standing. A
 * second run with parts missing checks those messages and that nothing was written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/data/Files.hpp"
#include "orvane/tools/animals/CharacterCreationValidator.hpp"
#include "orvane/tools/animals/NPCWizardRun.hpp"
#include "tests/platform/engine/data/TestFiles.hpp"

namespace orvane::gralmok {
namespace {

namespace fs = std::filesystem;

const fs::path kExpected = fs::path(ORV_DATA_DIR).parent_path() / "tests/orvane/tools/animals/expected";

// Returned as a set, so the order in which the folder is listed does not matter and a missing or
// extra file shows up as a difference.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A complete run with nothing left to complain about. Tests for missing parts take this one and
// remove what they need.
NPCWizardRun WolfRun(const fs::path& output) {
  const std::string wolf = "NPC/Wizard/Wolf/";
  NPCWizardRun run;
  run.models = {wolf + "Models/Wolf_LOD0", wolf + "Models/Wolf_LOD1", wolf + "Models/Wolf_LOD2"};
  run.materials = {wolf + "Materials/WolfFur"};
  for (const char* clip : {"Wolf_Attack", "Wolf_Dead", "Wolf_Dying", "Wolf_Howl", "Wolf_Idle",
                           "Wolf_IdleSniff", "Wolf_IdleStretch", "Wolf_Run", "Wolf_Walk", "Wolf_WalkFast"})
    run.clips.push_back(wolf + "Clips/" + clip);
  run.name = "Wolf";
  run.tier = 1;
  run.output = output;
  return run;
}

// The files the wizard writes for the fixture wolf are checked in. After a
// deliberate change of what is saved, regenerate them with ORV_REGENERATE=1
// set and commit them.
TEST(NPCWizardRun, WritesTheExpectedFilesOfTheFixtureWolf) {
  engine::test::TempDataDir scratch;
  NPCWizardRun run = WolfRun(scratch.Root());
  const engine::FileStatus status = run.Run();
  ASSERT_TRUE(status.Ok()) << status.error;
  // The text after the check is evaluated only when it fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(run.messages.empty()) << "first standing message: " << run.messages.front();

  const fs::path written = scratch.Root() / "Wolf";
  const fs::path expected = kExpected / "Wolf";
  // The old folder is removed first, so files the wizard no longer writes disappear too. The
  // comparison below still runs and then matches.
  if (std::getenv("ORV_REGENERATE")) {
    fs::remove_all(expected);
    fs::create_directories(expected);
    for (const auto& entry : fs::directory_iterator(written))
      fs::copy_file(entry.path(), expected / entry.path().filename());
  }
  ASSERT_EQ(FileNames(written), FileNames(expected));
  for (const std::string& name : FileNames(expected)) {
    const engine::FileText got = engine::Files::ReadAll(written / name);
    const engine::FileText want = engine::Files::ReadAll(expected / name);
    ASSERT_TRUE(got.Ok() && want.Ok()) << name;
    // Compared as a bool, so a failure prints the file's name and not both texts in full.
    EXPECT_TRUE(got.text == want.text) << name << " differs from " << (expected / name)
                                       << "; if the change is meant, regenerate with ORV_REGENERATE=1";
  }
}

TEST(NPCWizardRun, PrintsWhatIsMissingAndSavesNothingWithoutAName) {
  engine::test::TempDataDir scratch;
  NPCWizardRun run = WolfRun(scratch.Root());
  // Three parts are taken away, and each must give its own message. Other messages may stand as
  // well; only the presence of these is checked.
  run.name.clear();
  run.tier = -1;
  run.clips.clear();
  EXPECT_FALSE(run.Run().Ok());
  const std::set<std::string> messages(run.messages.begin(), run.messages.end());
  for (std::string_view message :
       {CharacterCreationValidator::kNameMessage, CharacterCreationValidator::kTierMessage,
        CharacterCreationValidator::kAnimationsMessage})
    EXPECT_TRUE(messages.contains(std::string(message))) << message;
  EXPECT_FALSE(fs::exists(scratch.Root() / "Wolf"));
}

}  // namespace
}  // namespace orvane::gralmok
