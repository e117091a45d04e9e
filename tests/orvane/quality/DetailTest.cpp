/*
 * Checks which of a group's models is active as the main camera moves away. LODGroup takes its
 * limits from the current quality level, keeps them squared and compares them at the pace of
 * refreshRate, not on each frame. The tests therefore move the camera, step the world for longer
 * than one period and then read the models' active flags. The groups stay at the origin, so the
 * camera's z is the distance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/presentation/LODGroup.hpp"
#include "tests/orvane/quality/QualityFixture.hpp"

namespace orvane::quality {
namespace {

class DetailTest : public testing::QualityFixture {
 protected:
  DetailTest() {
    // Two limits make three bands: below 20, from 20 to below 40, and from 40 on. All five levels
    // get them, so the current level does not matter.
    for (int i = 0; i < 5; ++i) Level(i).CameraQuality.LodDistances.smallNpc = {20.0f, 40.0f};
    SetLevel(2);
  }
  // An object at the origin with `models` models, checked ten times a second.
  LODGroup* Group(int models, LODPresetType preset = LODPresetType::Small, float refreshRate = 10.0f) {
    engine::Object* o = engine::Object::Create("group");
    // The object stays inactive until preset, rate and models are set, so the group does not start
    // with half of its set-up.
    o->SetActive(false);
    auto* group = o->AddComponent<LODGroup>();
    group->preset = preset;
    group->refreshRate = refreshRate;
    for (int i = 0; i < models; ++i) {
      engine::Object* model = engine::Object::Create("model", &o->GetTransform());
      group->lodModels.emplace_back(model->AddComponent<engine::Renderer>());
    }
    o->SetActive(true);
    return group;
  }
  void CameraAt(float z) { camera_->GetTransform().SetPosition({0.0f, 0.0f, z}); }
  // Reads each model's own flag, in list order, so index 0 is the nearest band's model.
  static std::vector<bool> Shown(const LODGroup& group) {
    std::vector<bool> shown;
    for (const auto& r : group.LODRenderers()) shown.push_back(r->GetObject().ActiveSelf());
    return shown;
  }
};

TEST_F(DetailTest, TheBandOfTheCameraShowsOneModelAndALimitCountsAsBeyond) {
  LODGroup* three = Group(3);
  LODGroup* two = Group(2);
  struct Case {
    float z;
    std::vector<bool> three, two;
  };
  // At z = 20 the squared distance 400 equals the first limit, which already selects the second
  // model. At 40 the band is the third: a group of three shows its last model, a group of two
  // shows nothing. The last row comes back to 10 to check the way inwards.
  const Case cases[] = {
      {5.0f, {true, false, false}, {true, false}},   {19.9f, {true, false, false}, {true, false}},
      {20.0f, {false, true, false}, {false, true}},  {39.0f, {false, true, false}, {false, true}},
      {40.0f, {false, false, true}, {false, false}}, {90.0f, {false, false, true}, {false, false}},
      {10.0f, {true, false, false}, {true, false}},
  };
  for (const Case& c : cases) {
    CameraAt(c.z);
    // Two periods at ten checks a second, so a check falls inside wherever the group's own phase
    // lies.
    Steps(0.2f);
    EXPECT_EQ(Shown(*three), c.three) << c.z;
    EXPECT_EQ(Shown(*two), c.two) << c.z << ": nothing beyond the last limit";
  }
}

TEST_F(DetailTest, APresetWrittenAfterStartChangesTheBandsAndTheModelFollowsAtTheNextCheck) {
  Level(2).CameraQuality.LodDistances.largeNpc = {60.0f, 80.0f, 100.0f};
  LODGroup* group = Group(3);
  // A distance of 30 lies in the second small band (20 to 40) but in the first large one (below
  // 60), so the preset alone moves the level from 1 to 0.
  CameraAt(30.0f);
  Steps(0.2f);
  ASSERT_EQ(group->CurrentLevel(), 1);
  group->Preset(LODPresetType::Large);
  EXPECT_FLOAT_EQ(group->SquaredDistances()[0], 3600.0f) << "at once";
  EXPECT_EQ(group->CurrentLevel(), 1) << "the model changes at the next check";
  Steps(0.2f);
  EXPECT_EQ(group->CurrentLevel(), 0);
}

TEST_F(DetailTest, NewModelsShowAtTheNextCheckEvenWithinTheSameBand) {
  LODGroup* group = Group(3);
  CameraAt(5.0f);
  Steps(0.2f);
  ASSERT_EQ(Shown(*group), (std::vector<bool>{true, false, false}));
  std::vector<engine::Ref<engine::Renderer>> models;
  for (int i = 0; i < 3; ++i)
    models.emplace_back(
        engine::Object::Create("new", &group->GetTransform())->AddComponent<engine::Renderer>());
  group->LODRenderers(models);
  // The new models are all hidden on assignment. The camera has not moved, so the next check must
  // apply band 0 again although its number is unchanged.
  EXPECT_EQ(Shown(*group), (std::vector<bool>{false, false, false}));
  Steps(0.2f);
  EXPECT_EQ(Shown(*group), (std::vector<bool>{true, false, false}))
      << "the character must not stay invisible";
}

TEST_F(DetailTest, ARefreshRateOfZeroNeverChecksAndNoLevelDataLeavesOneBand) {
  LODGroup* idle = Group(2, LODPresetType::Small, 0.0f);
  CameraAt(5.0f);
  Steps(1.0f);
  EXPECT_EQ(Shown(*idle), (std::vector<bool>{false, false}));
  // Removes the limits for the group made next; with none to pass, any distance falls into the
  // first band.
  config_->qualityLevels.clear();
  LODGroup* bare = Group(2);
  Steps(0.3f);
  EXPECT_TRUE(bare->SquaredDistances().empty());
  EXPECT_EQ(Shown(*bare), (std::vector<bool>{true, false}));
}

TEST_F(DetailTest, AThousandGroupsSpreadTheirChecksOverThePeriod) {
  std::vector<LODGroup*> groups;
  for (int i = 0; i < 1000; ++i) groups.push_back(Group(1, LODPresetType::Small, 1.0f));
  CameraAt(5.0f);
  // Starts the groups without letting any time of their period pass.
  world_.Step(0.0f);
  int checkedInFirstTenth = 0;
  Steps(0.1f);
  // CurrentLevel becomes 0 with a group's first check, so this counts the groups that have
  // checked: about 100 of 1000 after 0.1 s of a 1 s period. The bounds of 40 and 200 leave room
  // for an uneven spread.
  for (LODGroup* g : groups) checkedInFirstTenth += g->CurrentLevel() == 0 ? 1 : 0;
  EXPECT_GT(checkedInFirstTenth, 40);
  EXPECT_LT(checkedInFirstTenth, 200) << "about a tenth check in the first tenth of the period";
  // Now 1.1 s have passed, more than a full period, so no group may be left unchecked.
  Steps(1.0f);
  for (LODGroup* g : groups) EXPECT_EQ(g->CurrentLevel(), 0);
}

}  // namespace
}  // namespace orvane::quality
