/*
 * Checks the components that change the current animal's data while the game runs, and the
 * drop-down that loads an animal into the wizard. An animal is made current in the holder, an
 * updater's setter is called, and the result is read from the animal itself. Updaters learn of the
 * animal either by being there when it is set or by asking the holder on first use, and both
 * orders are tested. The tuner works differently: it acts on flags, so its tests need a frame
 * between setting a flag and reading the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/Dropdown.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/game/animals/SpecificNPCDataHolder.hpp"
#include "orvane/tools/animals/LoadNpcGUIDropdownContentController.hpp"
#include "orvane/tools/animals/LoadNpcGUIDropdownController.hpp"
#include "orvane/tools/animals/NPCAnimationParametersUpdater.hpp"
#include "orvane/tools/animals/NPCAnimationThresholdsLiveUpdater.hpp"
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"
#include "orvane/tools/animals/NPCMeasurementsUpdater.hpp"
#include "orvane/tools/animals/NPCSoundParametersUpdater.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {
namespace {

class NPCLiveUpdatersTest : public ::testing::Test {
 protected:
  // Puts each updater on an object of its own, so several can exist in one test without sharing
  // anything but the holder.
  template <class T>
  T* Add() {
    return engine::Object::Create("Updater")->AddComponent<T>();
  }
  std::shared_ptr<GralSpecificNPCData> Animal(float shadowOffset = 2.0f) {
    auto data = std::make_shared<GralSpecificNPCData>();
    common::CharacterMeasurements m;
    m.BlobShadowProjectorOffset = shadowOffset;
    data->SetMeasurements(m);
    return data;
  }
  void Frame() { world_.Step(0.02f); }

  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(NPCLiveUpdatersTest, GaitRulesKeepTheFastWalkBetweenWalkAndRun) {
  auto* updater = Add<NPCAnimationParametersUpdater>();
  auto data = Animal();
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  struct Case {
    bool walk;
    float value, fast;
  };
  // Run 3: walk 1 → 2.5, walk 1.5 → capped at 2.9. Walk 1: run 4 → 3, run 2 → 1.9.
  const std::vector<std::pair<common::CharacterAnimationThresholds, Case>> cases = {
      {{1, 2, 3}, {true, 1.0f, 2.5f}},
      {{1, 2, 3}, {true, 1.5f, 2.9f}},
      {{1, 2, 3}, {false, 4.0f, 3.0f}},
      {{1, 2, 3}, {false, 2.0f, 1.9f}}};
  // Both walk rows fit 2.5 times the walk speed: 1 gives 2.5, while 1.5 gives 3.75, which is above
  // the run threshold 3 and is held at 2.9. The last row meets the same gap from the other side,
  // as run 2 pushes the fast walk to 1.9.
  for (const auto& [start, c] : cases) {
    // The setters change the thresholds in place of the row's start values, so each row begins by
    // restoring them.
    data->SetAnimationThresholds(start);
    if (c.walk)
      updater->SetWalkSpeed(c.value);
    else
      updater->SetRunSpeed(c.value);
    EXPECT_NEAR(data->AnimationThresholds().WalkFastThreshold, c.fast, 1e-5f) << c.walk << " " << c.value;
  }
}

TEST_F(NPCLiveUpdatersTest, ShadowSizeMultipliesTheOffsetTheAnimalCameWith) {
  auto* updater = Add<NPCMeasurementsUpdater>();
  auto data = Animal(2.0f);
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  updater->SetBlobShadowSize(0.25f);
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowProjectorOffset, 0.5f);
  // Going back to 1 restores 2.0. Had the factor been applied to the current offset, 0.5 would
  // have stayed 0.5; the updater has to remember the offset the animal arrived with.
  updater->SetBlobShadowSize(1.0f);
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowProjectorOffset, 2.0f);
  updater->SetScale(0.5f);
  updater->SetGroundOffset(0.2f);
  updater->SetBlobShadowAspectRatio(1.5f);
  EXPECT_FLOAT_EQ(data->Measurements().Scale, 0.5f);
  EXPECT_FLOAT_EQ(data->Measurements().YOffset, 0.2f);
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowAspectRatio, 1.5f);
}

TEST_F(NPCLiveUpdatersTest, AnUpdaterThatHeardOfNoAnimalFetchesTheCurrentOne) {
  // The animal became current before the updaters existed.
  auto data = Animal(2.0f);
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  auto* measurements = Add<NPCMeasurementsUpdater>();
  // The updater was not there for the announcement, so this first call has to fetch the animal and
  // its offset before multiplying: 2.0 * 0.5 gives 1.0.
  measurements->SetBlobShadowSize(0.5f);
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowProjectorOffset, 1.0f) << "never the -1 of no animal";

  // A new updater that has fetched nothing yet, so that the speed setters are tested on the same
  // path.
  auto* other = Add<NPCMeasurementsUpdater>();
  other->SetWalkSpeed(1.0f);
  EXPECT_FLOAT_EQ(data->AnimationThresholds().WalkFastThreshold, 2.5f);
  other->SetRunSpeed(4.0f);
  EXPECT_FLOAT_EQ(data->AnimationThresholds().RunThreshold, 4.0f);

  // Clears the holder, leaving the next updater nothing to fetch.
  CurrentNPCDataHolder::Instance()->SetNpcData(nullptr);
  auto* lonely = Add<NPCSoundParametersUpdater>();
  lonely->SetVolume(0.5f);  // no animal: a warning, nothing else
  EXPECT_EQ(lonely->NpcData(), nullptr);
}

TEST_F(NPCLiveUpdatersTest, EverySetterAnnouncesANewRecord) {
  auto* sounds = Add<NPCSoundParametersUpdater>();
  auto data = Animal();
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  int changes = 0;
  data->OnCharacterDataChange.Add([&] { ++changes; });
  const common::CharacterSoundProperties before = data->SoundProperties();
  sounds->SetVolume(0.5f);
  sounds->SetSpreadDistance(12.0f);
  sounds->SetMinSoundPlaybackInterval(3.0f);
  sounds->SetMaxSoundPlaybackInterval(6.0f);
  // Four setters, four announcements: none is silent and none announces twice.
  EXPECT_EQ(changes, 4);
  const common::CharacterSoundProperties& now = data->SoundProperties();
  EXPECT_FLOAT_EQ(now.Volume, 0.5f);
  EXPECT_FLOAT_EQ(now.SpreadDistance, 12.0f);
  // The two interval setters end up in the roam playback rates, as plain values without
  // conversion.
  EXPECT_FLOAT_EQ(now.MinRoamPlaybackRate, 3.0f);
  EXPECT_FLOAT_EQ(now.MaxRoamPlaybackRate, 6.0f);
  EXPECT_FLOAT_EQ(before.Volume, 1.0f) << "a kept record keeps its values";
}

TEST_F(NPCLiveUpdatersTest, SoundChanceChangesTheFirstSkillsActionItself) {
  auto* sounds = Add<NPCSoundParametersUpdater>();
  auto wolf = Animal();
  wolf->SetSkills({engine::AssetRef<engine::Template>(std::string("Skills/WolfBite"))});
  CurrentNPCDataHolder::Instance()->SetNpcData(wolf);
  // False tells the caller that no sound command was found to change.
  EXPECT_FALSE(sounds->SetGralSoundProbability(0.3f)) << "the bite plays no sound";

  auto howler = std::make_shared<engine::Template>();
  engine::ReadContext ctx;
  // A skill made in memory that only points to its action by path. The chance therefore has to be
  // written into the action it refers to, not into the skill.
  ASSERT_TRUE(engine::Template::FillAsset(
      *howler,
      nlohmann::json::parse(
          R"({"name": "HowlSkill", "components": [{"type": "Skill", "fields": {"actionTemplate": "Actions/Howl"}}]})"),
      ctx));
  auto singer = Animal();
  singer->SetSkills({engine::AssetRef<engine::Template>(howler)});
  CurrentNPCDataHolder::Instance()->SetNpcData(singer);
  ASSERT_TRUE(sounds->SetGralSoundProbability(0.3f));
  // Loaded by path and not through the skill, so finding the new chance here shows that the shared
  // action itself was changed, for whoever else uses it.
  const auto action = engine::Resources::Load<engine::Template>("Actions/Howl");
  bool seen = false;
  // Walks the whole tree with a stack of open nodes, because the command may sit at any depth.
  std::vector<const engine::TemplateNode*> open = {&action->Root()};
  while (!open.empty()) {
    const engine::TemplateNode* node = open.back();
    open.pop_back();
    for (const auto& c : node->components)
      if (c.type == "PlayAudioGroupCommand") {
        EXPECT_FLOAT_EQ(c.fields.at("chance").get<float>(), 0.3f);
        seen = true;
      }
    for (const auto& child : node->children) open.push_back(&child);
  }
  // Without this the test would pass on an action with no such command, since the check in the
  // loop would not run.
  EXPECT_TRUE(seen);
}

TEST_F(NPCLiveUpdatersTest, TheTunerReadsAndWritesTheConfiguredType) {
  auto* tuner = Add<NPCAnimationThresholdsLiveUpdater>();
  tuner->npcType = "Wolf";
  tuner->loadValues = true;
  // The flags are looked at once per frame, and a handled flag is cleared so that it acts once.
  Frame();
  EXPECT_FALSE(tuner->loadValues);
  EXPECT_FLOAT_EQ(tuner->WalkFastThreshold, 2.5f);
  EXPECT_FLOAT_EQ(tuner->RunThreshold, 4.0f);

  tuner->loadValues = tuner->updateValues = true;  // read first: nothing changes
  Frame();
  // The holder's own data, fetched once. The later check reads through the same pointer, so the
  // update has to change this object and not replace it.
  const auto wolf = SpecificNPCDataHolder::Instance()->GetNpcData("Wolf");
  EXPECT_FLOAT_EQ(wolf->AnimationThresholds().WalkFastThreshold, 2.5f);

  // This time only the update flag is set; with the load flag as well, the 5 would be overwritten
  // before it was written out.
  tuner->RunThreshold = 5.0f;
  tuner->updateValues = true;
  Frame();
  EXPECT_FALSE(tuner->updateValues);
  EXPECT_FLOAT_EQ(wolf->AnimationThresholds().RunThreshold, 5.0f);
}

TEST_F(NPCLiveUpdatersTest, TheLoadDropDownListsTheDirectoryAndLoadsTheChoice) {
  auto* wizard = engine::Object::Create("Wizard")->AddComponent<NPCWizard>();
  engine::Object* screen = engine::Object::Create("Load");
  auto* list = screen->AddComponent<engine::ui::Dropdown>();
  auto* content = screen->AddComponent<LoadNpcGUIDropdownContentController>();
  content->dropdown = list;
  auto* loader = screen->AddComponent<LoadNpcGUIDropdownController>();
  // Disabled while its drop-down is assigned, so that enabling it finds the field already set.
  loader->SetEnabled(false);
  loader->dropdown = list;
  loader->SetEnabled(true);
  Frame();
  EXPECT_EQ(list->options, NPCDatabaseBrowser::Instance()->GetNpcNames());
  // Choosing by index relies on Wolf being the fourth name in the directory; adding an animal
  // ahead of it moves this number.
  list->SetValue(3);
  // An empty string stands in when nothing was loaded, so a failure is reported instead of a null
  // pointer being followed.
  EXPECT_EQ(wizard->SpecificNPCData() ? wizard->SpecificNPCData()->NpcType() : std::string(), "Wolf");
}

}  // namespace
}  // namespace orvane::gralmok
