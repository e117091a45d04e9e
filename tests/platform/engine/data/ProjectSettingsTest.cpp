/*
 * Loads the project settings file into a world and checks what arrives in its layer table and
 * input axes. A test with its own content writes a file to a temporary folder and points the
 * world's data root there; otherwise the shipped file is read. A file that is absent or not JSON
 * makes Load return false, while bad entries in a readable file are skipped one by one. Layer
 * masks are tested here as well, because their names are looked up in the world's layer table.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/World.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/Input.hpp"
#include "log/CaptureSink.hpp"

namespace engine {
namespace {

// The smallest type with a layer mask field, so that reading and writing the mask can be tried
// alone.
struct Masked {
  LayerSet mask;
  ENGINE_FIELDS(Masked, mask)
};
ENGINE_TYPE(Masked);

class ProjectSettingsTest : public ::testing::Test {
 protected:
  ProjectSettingsTest() : scope_(world_) {}
  // Has to run before Load, since it also sets the data root. A second call in the same test
  // overwrites the file.
  void Write(const std::string& text) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("project-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / ProjectSettings::kFileName) << text;
    Resources::Of(world_).SetDataRoot(dir_);
  }
  ~ProjectSettingsTest() override {
    // The path is still empty in a test that did not call Write, and then there is nothing to
    // remove.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // Declared before the scope that refers to it, so it is built first and destroyed last.
  World world_;
  World::Scope scope_;
  std::filesystem::path dir_;
};

TEST_F(ProjectSettingsTest, TheShippedFileNamesTheGamesLayersAndSkillAxes) {
  ASSERT_TRUE(ProjectSettings::Load(world_));
  for (const char* name : {"Characters", "CharacterTriggers", "Obstacles", "Ground", "Water"})
    EXPECT_GT(world_.Layers().NameToLayer(name), 0) << name;
  for (const char* axis : {"Skill1", "Skill2", "Skill3", "Skill4"})
    EXPECT_TRUE(Input::Of(world_).HasAxis(axis)) << axis;
  const LayerTable& t = world_.Layers();
  EXPECT_FALSE(t.Collide(t.NameToLayer("CharacterTriggers"), t.NameToLayer("Ground")));
  EXPECT_TRUE(t.Collide(t.NameToLayer("Characters"), t.NameToLayer("Ground")));
}

TEST_F(ProjectSettingsTest, AxesReadTheirKeysAndBadEntriesAreSkippedWithALine) {
  logging::Capture capture;
  Write(
      R"({"layers": [{"index": 8, "name": "Walls"}, {"index": 40, "name": "Far"}, {"index": 9, "name": "Walls"}],
            "ignoredCollisions": [{"a": "Walls", "b": "Default"}, {"a": "Walls", "b": "Nowhere"}],
            "axes": [{"name": "Skill1", "positive": "1"}, {"name": "Odd", "positive": "no such key"}]})");
  ASSERT_TRUE(ProjectSettings::Load(world_));
  EXPECT_EQ(world_.Layers().NameToLayer("Walls"), 8);
  EXPECT_FALSE(world_.Layers().Collide(8, 0));
  EXPECT_FALSE(Input::Of(world_).HasAxis("Odd"));
  // One line each for index 40, the second "Walls" at index 9, the unknown layer "Nowhere" and the
  // unknown key of "Odd". The first "Walls" keeps index 8.
  EXPECT_EQ(capture.Count("project settings"), 4u);

  Input& input = Input::Of(world_);
  // The key is set before BeginFrame so that the new frame sees it held; the axis then gives its
  // full value at once.
  input.SetKey(Key::Alpha1, true);
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxis("Skill1"), 1.0f);
}

TEST_F(ProjectSettingsTest, AMissingOrBrokenFileKeepsTheDefaults) {
  logging::Capture capture;
  Resources::Of(world_).SetDataRoot(std::filesystem::temp_directory_path() / "no-such-data-folder");
  EXPECT_FALSE(ProjectSettings::Load(world_));
  Write("{ not json");
  EXPECT_FALSE(ProjectSettings::Load(world_));
  EXPECT_EQ(world_.Layers().NameToLayer("Default"), 0);
  // One line from each of the two failed loads.
  EXPECT_EQ(capture.Count("project settings"), 2u);
}

TEST_F(ProjectSettingsTest, LayerMasksReadAsBitsOrAsLayerNames) {
  world_.Layers().SetLayerName(8, "Walls");
  world_.Layers().SetLayerName(9, "Ground");
  logging::Capture capture;
  struct Case {
    const char* json;
    LayerMask bits;
    bool clean;
  };
  // A number is taken as the bits themselves, so 5 means layers 0 and 2. Names set one bit each:
  // layers 8 and 9 give 256 + 512 = 768. An unknown name loses only its own bit and is reported,
  // and a single name outside a list is refused, leaving 0.
  for (const Case& c :
       {Case{R"({"mask": 5})", 5u, true},
        Case{R"({"mask": ["Walls", "Ground"]})", (1u << 8) | (1u << 9), true},
        Case{R"({"mask": ["Walls", "Lava"]})", 1u << 8, false}, Case{R"({"mask": "Walls"})", 0u, false}}) {
    Masked m;
    const ReadReport report = ReadValue(nlohmann::json::parse(c.json), m);
    EXPECT_EQ(m.mask.bits, c.bits) << c.json;
    EXPECT_EQ(report.problems.empty(), c.clean) << c.json;
  }
  Masked m;
  m.mask.bits = 6;
  // The mask is written as its number, not as layer names.
  EXPECT_EQ(WriteValue(m)["mask"], 6);
}

}  // namespace
}  // namespace engine
