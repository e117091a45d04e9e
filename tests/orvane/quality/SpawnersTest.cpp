/*
 * Exercises the components that react to the current quality level: spawners that place a
 * template, a disabler, a position setter and the cache of water frames. Most cases set a level,
 * build an object, run one world step and then inspect the object, because the components act
 * during that step. Path selection is tested without a world object, and the water cache reads
 * files from a temporary data root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Texture2D.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/quality/EnvironmentQualityObjectDisabler.hpp"
#include "orvane/quality/GameplayQualityObjectSpawner.hpp"
#include "orvane/quality/QualityObjectSpawner.hpp"
#include "orvane/quality/QualityObjectsToSpawnCacheManager.hpp"
#include "orvane/quality/TemplatePositionSetter.hpp"
#include "orvane/quality/WaterPlusTextureSpawnCacheManager.hpp"
#include "tests/orvane/quality/QualityFixture.hpp"

namespace orvane::quality {
namespace {

class SpawnersTest : public testing::QualityFixture {
 protected:
  // Builds the object while it is inactive, so its position, its entries and the second component
  // are all in place before activation.
  engine::Object* Spawner(std::vector<std::string> entries, const glm::vec3& at = glm::vec3(0.0f)) {
    engine::Object* o = engine::Object::Create("spawner");
    o->SetActive(false);
    o->GetTransform().SetPosition(at);
    o->AddComponent<QualityObjectSpawner>()->templatesPerQuality = std::move(entries);
    o->AddComponent<GameplayQualityObjectSpawner>();
    o->SetActive(true);
    return o;
  }
};

TEST_F(SpawnersTest, ALevelUsesItsOwnEntryOrTheNearestLowerOneAndPathsLoseOnlyWhatIsNotTheirs) {
  QualityObjectSpawner spawner;
  // The empty entry at index 1 falls back to index 0, so level 1 gives "A". Level 5 lies past the
  // end and walks down to index 2, "B"; the negative level -1 also gives the last entry.
  spawner.templatesPerQuality = {"A", "", "B"};
  const std::pair<int, const char*> levels[] = {{0, "A"}, {1, "A"}, {2, "B"}, {5, "B"}, {-1, "B"}};
  for (const auto& [level, path] : levels) EXPECT_EQ(spawner.GetPathForQuality(level), path) << level;
  // With nothing but empty entries there is no lower one to fall back to, and the result holds no
  // value.
  spawner.templatesPerQuality = {"", ""};
  EXPECT_FALSE(spawner.GetPathForQuality(1).has_value());
  // Everything up to and including "Resources/" is cut, and so is the ".json" ending. A path that
  // has neither stays as it is.
  const std::pair<const char*, const char*> entries[] = {
      {"Assets/Enviro/Resources/Trees/Oak.json", "Trees/Oak"},
      {"Rocks/Big", "Rocks/Big"},
      {"Rocks/Big.json", "Rocks/Big"},
  };
  for (const auto& [entry, path] : entries) {
    spawner.templatesPerQuality = {entry};
    EXPECT_EQ(spawner.GetPathForQuality(0), path) << entry;
  }
}

TEST_F(SpawnersTest, TwoSpawnersOfOneTemplateLoadItOnceAndAPathToAnotherKindPlacesNothing) {
  SetLevel(2);
  // At level 2 the first spawner uses its own third entry, while the next one has a single entry
  // and falls back to it. Both arrive at the same path, so the cache must count one load for two
  // placed children.
  engine::Object* a = Spawner({"", "", "Particles/FrostBurst"}, {1.0f, 0.0f, 0.0f});
  engine::Object* b = Spawner({"Particles/FrostBurst"}, {5.0f, 0.0f, 0.0f});
  logging::Capture capture;
  // This path names a configuration, not a template. It must log a message, leave the object
  // childless and add nothing to the loaded count.
  engine::Object* wrong = Spawner({"Configs/QualityConfig"});
  world_.Step(0.0f);
  EXPECT_EQ(QualityObjectsToSpawnCacheManager::Instance()->LoadedCount(), 1u);
  ASSERT_EQ(a->GetTransform().ChildCount(), 1u);
  EXPECT_EQ(b->GetTransform().ChildCount(), 1u);
  EXPECT_EQ(a->GetTransform().Child(0)->Position(), glm::vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(wrong->GetTransform().ChildCount(), 0u);
  EXPECT_TRUE(capture.Contains("not a Template"));
}

TEST_F(SpawnersTest, AnObjectBelowItsMinimumLevelIsSwitchedOff) {
  // The disabler keeps its default minimum, which the expectation puts at 1: off at 0, still on at
  // 1 and 3. Each level gets a new object, so an earlier switch-off cannot carry over.
  for (const int level : {0, 1, 3}) {
    SetLevel(level);
    engine::Object* bush = engine::Object::Create("bush");
    bush->AddComponent<EnvironmentQualityObjectDisabler>();
    world_.Step(0.0f);
    EXPECT_EQ(bush->ActiveSelf(), level >= 1) << level;
  }
}

TEST_F(SpawnersTest, ThePositionSetterOverridesChosenAxesAndKeepsARealTurn) {
  engine::Object* o = engine::Object::Create("rock");
  o->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  o->GetTransform().SetEulerAngles({10.0f, 20.0f, 0.0f});
  auto* setter = o->AddComponent<TemplatePositionSetter>();
  // Values are given for all three axes but just Y is enabled, so (1, 2, 3) becomes (1, 9, 3).
  setter->position = {9.0f, 9.0f, 9.0f};
  setter->setPosY = true;
  setter->rotation = {0.0f, 90.0f, 0.0f};
  setter->setRotY = true;
  world_.Step(0.0f);
  EXPECT_EQ(o->GetTransform().Position(), glm::vec3(1.0f, 9.0f, 3.0f));
  // The rotation must remain a unit quaternion after one of its angles is replaced; the tolerances
  // allow for the conversion to and from Euler angles.
  EXPECT_NEAR(glm::length(o->GetTransform().Rotation()), 1.0f, 1e-5f);
  EXPECT_NEAR(o->GetTransform().EulerAngles().y, 90.0f, 0.05f);
}

TEST_F(SpawnersTest, WaterFramesStopAtTheFirstGapAndLaterFramesAreNull) {
  // A data root with 17 frames, 00 to 16.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "orv_water_frames";
  std::filesystem::create_directories(root / "Resources");
  for (int i = 0; i < 17; ++i) {
    // Frame numbers have two digits: 9 becomes "09" and 16 stays "16".
    const std::string suffix = (i < 10 ? "0" : "") + std::to_string(i);
    for (const char* name : {"water_hm", "dudv_foam"})
      std::ofstream(root / "Resources" / (name + suffix + ".json"))
          << R"({"$type": "Texture2D", "width": 1, "height": 1, "pixels": "336699FF"})";
  }
  // The root is switched before the first frame is requested, so the frames are looked up among
  // the files just written.
  engine::Resources::Current().SetDataRoot(root);
  auto* water = WaterPlusTextureSpawnCacheManager::Instance();
  logging::Capture capture;
  // Index 16 is the last frame on disk, so 17 and 59 give null. The message is expected once
  // although two requests went past the end.
  EXPECT_NE(water->GetNormalMapAtIndex(16), nullptr);
  EXPECT_EQ(water->GetNormalMapAtIndex(17), nullptr);
  EXPECT_EQ(water->GetDUDVFoamAtIndex(59), nullptr);
  EXPECT_EQ(capture.Count("unable to find normalmap animation file 'water_normal_17'. Aborting."), 1u);
  EXPECT_TRUE(water->Initialized());
  ASSERT_NE(water->GetDUDVFoamAtIndex(3), nullptr);
  // The pixel bytes 33, 66, 99 and FF are 51, 102, 153 and 255; divided by 255 they give 0.2, 0.4,
  // 0.6 and 1.0.
  EXPECT_EQ(water->GetDUDVFoamAtIndex(3)->GetPixel(0, 0), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace orvane::quality
