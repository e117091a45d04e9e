// The animal test scene as shipped: the player, a pack of the current animal
// in its tier's area, the spawn controls and the side panel's tabs, and the
// panels' changes reaching the whole pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/audio/AudioComponents.hpp"
#include "orvane/common/cameras/CameraComponents.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/common/input/InputComponents.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"
#include "orvane/tools/animals/NPCTestInitManager.hpp"
#include "orvane/tools/animals/NPCTestInputPanelController.hpp"
#include "orvane/tools/animals/NPCTestPackSpawner.hpp"
#include "orvane/tools/animals/NPCTestSpawnGUIMediator.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {
namespace {

// Shared start for the scene tests. The constructor registers the component kinds and loads the
// project settings before a scene is opened, and keeps the shipped wolf, so that tests can compare
// it with the copy the scene works on. The scene is not opened here, because some tests must set
// the current animal first.
class NPCTestSceneTest : public ::testing::Test {
 protected:
  NPCTestSceneTest() {
    engine::ui::RegisterComponents();
    common::EnsureAudioComponents();
    common::EnsureCameraComponents();
    common::EnsureInputComponents();
    engine::ProjectSettings::Load(world_);
    wolf_ = engine::Resources::Load<GralSpecificNPCData>("NPC/Generated/Specific/Data/Wolf");
  }
  // Loads the scene and runs two frames before a test looks at it. To have a pack at the start,
  // set the current animal before this call.
  void Open() {
    engine::Scenes::Of(world_).Load("NPCTest");
    Frame();
    Frame();
  }
  void Frame() { world_.Step(0.02f); }
  // The spawner's list holds references, and one whose object is gone gives null. Those are left
  // out, so the result counts living animals only.
  std::vector<engine::Object*> Pack() {
    std::vector<engine::Object*> out;
    for (const auto& animal : NPCTestPackSpawner::Instance()->Spawned())
      if (engine::Object* o = animal.Get()) out.push_back(o);
    return out;
  }
  // Gives null for a tier without an area, which the callers check before using it.
  NPCSpawnArea* AreaOfTier(int tier) {
    const auto areas = NPCSpawnAreaList::Instance()->GetSpawnAreasByTier(tier);
    return areas.empty() ? nullptr : areas.front();
  }
  // A failed assertion in here leaves this helper but not the test that called it, so the lines
  // after the call still run.
  void ExpectPackIn(NPCSpawnArea* area, std::size_t count, const std::string& name) {
    const std::vector<engine::Object*> pack = Pack();
    ASSERT_EQ(pack.size(), count);
    ASSERT_NE(area, nullptr);
    for (engine::Object* animal : pack) {
      EXPECT_EQ(animal->Name(), name);
      // The area's radius bounds the distance from its centre; the extra 0.01 absorbs rounding.
      EXPECT_LE(glm::distance(animal->GetTransform().Position(), area->GetTransform().Position()),
                area->radius + 0.01f);
    }
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  std::shared_ptr<GralSpecificNPCData> wolf_;
};

TEST_F(NPCTestSceneTest, OpensWithThePlayerAndOneOfTheCurrentAnimalInItsTiersArea) {
  ASSERT_NE(wolf_, nullptr);
  // Has to come before the scene opens: the pack at the start is made from the animal that is
  // current by then.
  CurrentNPCDataHolder::Instance()->SetNpcData(wolf_);
  Open();
  engine::Object* player = engine::FindObject("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->ActiveSelf());
  auto* input = engine::FindFirst<CharacterInputController>();
  ASSERT_NE(input, nullptr);
  // Compares addresses, so an input that drove some other character would fail even if a player
  // existed.
  EXPECT_EQ(&input->CharacterCache()->GetObject(), player) << "the scene's input drives the player";
  auto* camera = engine::FindFirst<common::CameraController>();
  auto* handles = player->GetComponent<common::HandleController>();
  ASSERT_TRUE(camera && handles);
  // The target is the player's camera handle, not the player's own transform.
  EXPECT_EQ(camera->target.Get(), handles->GetHandle(common::HandleType::Camera))
      << "the camera follows the player";
  auto* info = player->GetComponent<PlayerInfo>();
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->playerSetup(), nullptr);
  EXPECT_EQ(info->playerSetup()->Name(), NPCTestInitManager::kPlayerSetupName);
  for (int tier = 0; tier < 4; ++tier) EXPECT_NE(AreaOfTier(tier), nullptr) << "an area for tier " << tier;

  ExpectPackIn(AreaOfTier(wolf_->CustomData()->Tier()), 1, wolf_->DisplayName());
  const auto& current = CurrentNPCDataHolder::Instance()->NpcData();
  EXPECT_NE(current, wolf_) << "the pack's animal is a copy: the wizard's data stays as it was";

  // Back to the wizard, with the animal under test still the current one.
  engine::FindFirst<NPCTestInputPanelController>()->editInWizardButton->Press();
  // The button asks for another scene; the frames let the load finish and the wizard pick up the
  // current animal.
  Frame();
  Frame();
  EXPECT_EQ(engine::Scenes::Of(world_).Active().Name(), "CharacterWizard");
  auto* wizard = engine::FindFirst<NPCWizard>();
  ASSERT_NE(wizard, nullptr);
  // The current animal is the copy by now, so the name has travelled from the wolf to the copy and
  // on into the wizard.
  EXPECT_EQ(wizard->Name(), wolf_->DisplayName()) << "the wizard loads the animal that was tested";
}

TEST_F(NPCTestSceneTest, SpawnControlsMakeOnePackAndThePanelsResizeAllOfIt) {
  Open();
  EXPECT_TRUE(Pack().empty()) << "no current animal: nothing at the start";
  auto* controls = engine::FindFirst<NPCTestSpawnGUIMediator>();
  ASSERT_NE(controls, nullptr);
  engine::ui::Dropdown* dropdown = controls->selectNpcDropdown.Get();
  ASSERT_NE(dropdown, nullptr);
  // Looked up by name, because the position depends on what the directory holds. The distance from
  // the start is the index the drop-down expects.
  const auto wolfAt = std::find(dropdown->options.begin(), dropdown->options.end(), "Wolf");
  ASSERT_NE(wolfAt, dropdown->options.end()) << "the drop-down lists the directory's animals";
  dropdown->SetValue(static_cast<int>(wolfAt - dropdown->options.begin()));

  // The slider allows fractions and the label shows them, but the count is cut down: 2.9 spawns 2.
  controls->quantitySlider->SetValue(2.9f);
  EXPECT_EQ(controls->quantityIndicator->text, "2.9");
  controls->spawnButton->Press();
  NPCSpawnArea* area = AreaOfTier(wolf_->CustomData()->Tier());
  ExpectPackIn(area, 2, "Wolf");
  // Kept for comparing addresses only. After the next frame these objects are gone and must not be
  // followed.
  const std::vector<engine::Object*> first = Pack();
  controls->spawnButton->Press();
  // The replaced pack goes away during the frame; the check that follows is on the new one.
  Frame();
  ExpectPackIn(area, 2, "Wolf");
  const std::vector<engine::Object*> second = Pack();
  for (engine::Object* old : first)
    EXPECT_TRUE(std::find(second.begin(), second.end(), old) == second.end()) << "the first pack is gone";

  // The measurements panel's scale reaches every animal of the pack, and
  // only the copy they share.
  auto* panel = engine::FindFirst<NPCTestInputPanelController>();
  ASSERT_NE(panel, nullptr);
  // Takes the first slider of the first tab, which is the scale, so the test depends on the order
  // within the panel. True includes inactive objects.
  auto* scale = panel->tabs.at(0)->GetComponentInChildren<engine::ui::Slider>(true);
  ASSERT_NE(scale, nullptr);
  scale->SetValue(2.0f);
  for (engine::Object* animal : Pack()) {
    EXPECT_FLOAT_EQ(animal->GetTransform().LocalScale().x, 2.0f) << "resized";
    // All animals of the pack share one data object, the current one. That is why a single change
    // reaches each of them.
    EXPECT_EQ(animal->GetComponent<common::CharacterInitializer>()->CharacterData(),
              CurrentNPCDataHolder::Instance()->NpcData());
  }
  // The shipped wolf keeps its own scale, as the panel writes to the copy.
  EXPECT_NE(wolf_->Measurements().Scale, 2.0f);

  // The null area stands for a tier that has none. The refusal comes before the old pack is
  // removed, so 2 are still there and not 3 or 0.
  NPCTestPackSpawner::Instance()->Spawn(*wolf_, nullptr, 3);
  EXPECT_EQ(Pack().size(), 2u) << "a tier without an area spawns nothing and keeps the pack";

  // 0.5 is cut to 0. Unlike the call without an area, this is a valid request for an empty pack,
  // so the old one is removed.
  controls->quantitySlider->SetValue(0.5f);
  controls->spawnButton->Press();
  Frame();
  EXPECT_TRUE(Pack().empty()) << "half an animal is none";
}

TEST_F(NPCTestSceneTest, SidePanelPagesInARingAndKeepsItsTabWhenReopened) {
  Open();
  auto* panel = engine::FindFirst<NPCTestInputPanelController>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->tabs.size(), 3u);
  // Collects each active tab, so comparing with a list of one name also proves that the others are
  // hidden.
  auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& tab : panel->tabs)
      if (tab->ActiveSelf()) names.push_back(tab->Name());
    return names;
  };
  EXPECT_EQ(shown(), std::vector<std::string>{"Measurements"});
  // Going back from the first tab wraps to the last: 0 becomes 2.
  panel->previousTabButton->Press();
  EXPECT_EQ(shown(), std::vector<std::string>{"Sound"});
  EXPECT_EQ(panel->currentTabLabel->text, "Sound");
  // Two steps forward from Sound: 2 wraps to 0, then moves to 1, which is Animation.
  panel->nextTabButton->Press();
  panel->nextTabButton->Press();
  EXPECT_EQ(panel->currentTabLabel->text, "Animation");
  // Closing and reopening must not return to the first tab.
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_EQ(shown(), std::vector<std::string>{"Animation"});

  EXPECT_FALSE(panel->saveButton->interactable) << "no current animal to save";
  CurrentNPCDataHolder::Instance()->SetNpcData(wolf_);
  // The button follows the holder at once; no frame runs in between.
  EXPECT_TRUE(panel->saveButton->interactable);

  // Reads the text anew on each call, because the button's label changes with the panel.
  auto label = [&] {
    return panel->showPanelButton->GetObject().GetComponentInChildren<engine::ui::Text>()->text;
  };
  EXPECT_EQ(label(), NPCTestInputPanelController::kHideLabel);
  panel->showPanelButton->Press();
  EXPECT_FALSE(panel->inputPanelRoot->ActiveSelf());
  EXPECT_EQ(label(), NPCTestInputPanelController::kShowLabel);
}

}  // namespace
}  // namespace orvane::gralmok
