// The customisation widgets over the player configurations: stepping the
// type with wrap-around, the saved skin, and what one step changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Material.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/customization/CharacterDescriptionController.hpp"
#include "orvane/game/customization/CharacterSkinAvatarController.hpp"
#include "orvane/game/customization/CharacterTypeController.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"
#include "orvane/game/customization/GenderController.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/SkinPainting.hpp"

namespace orvane::gralmok {
namespace {

// Every field is derived from the type, so expected values can be written out by hand:
// "ArcticSkin" gives the head "Heads/ArcticSkin" and the texture "Skins/ArcticSkin".
PlayerConfig Config(const std::string& type) {
  PlayerConfig c;
  c.characterType = type;
  c.characterName = type + " name";
  c.characterDescription = type + " description";
  c.characterHead = "Heads/" + type;
  c.texture = "Skins/" + type;
  return c;
}

class WidgetsTest : public ::testing::Test {
 protected:
  // The configurations and the saved skin are in place before a test body runs, and the widgets
  // are only made in Build(). A test can therefore replace either one first and have the widgets
  // start from it.
  WidgetsTest() {
    auto holder = std::make_shared<PlayerDataHolder>();
    holder->playerConfigList = {Config("BasicSkin"), Config("ArcticSkin"), Config("DesertSkin")};
    GameConfigManager::Instance()->Set(holder);
    PlayerChoices().SetSelectedSkin("BasicSkin");
  }
  static PlayerSetup& PlayerChoices() {
    return *PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup();
  }
  // The scene's widgets as the scene lays them out, started by one frame.
  void Build() {
    engine::Object* root = engine::Object::Create("Customization");
    // As long as the root is inactive nothing starts, so the description and the avatar get their
    // type controller, and the avatar its spawner, before any of them runs. The frame after
    // activation lets them start, and only then is the dummy's renderer asked for.
    root->SetActive(false);
    scene_ = root->AddComponent<CustomizationSceneController>();
    types_ = Child(root, "Types")->AddComponent<CharacterTypeController>();
    engine::Object* texts = Child(root, "Description");
    description_ = texts->AddComponent<CharacterDescriptionController>();
    description_->typeController = types_;
    description_->nameField = Child(texts, "Name")->AddComponent<engine::ui::Text>();
    description_->descriptionField = Child(texts, "Text")->AddComponent<engine::ui::Text>();
    spawner_ = Child(root, "DummyAnchor")->AddComponent<DummyCharacterSpawner>();
    spawner_->dataHolder = engine::AssetRef<CustomizationCharacterDataHolder>(
        std::string("Configs/CustomizationCharacterDataHolder"));
    avatar_ = Child(root, "Avatar")->AddComponent<CharacterSkinAvatarController>();
    avatar_->characterTypeController = types_;
    avatar_->avatarImage = avatar_->GetObject().AddComponent<engine::ui::Image>();
    avatar_->dummyCharacterSpawner = spawner_;
    root->SetActive(true);
    world_.Step(1.0f / 60.0f);
    dummyRenderer_ = spawner_->GetDummyRenderer();
    ASSERT_NE(dummyRenderer_, nullptr) << "the dummy template carries a skinned mesh renderer";
  }
  // Joins name, description, head and dummy texture with bars, so one comparison covers all that a
  // step changes. Four empty parts read "|||"; a dummy without a material counts as an empty
  // texture.
  std::string Shown() const {
    const engine::Material* m = dummyRenderer_->SharedMaterial();
    return description_->nameField->text + "|" + description_->descriptionField->text + "|" +
           avatar_->avatarImage->sprite + "|" + std::string(m ? m->GetTexture(kMainTextureProperty) : "");
  }
  static engine::Object* Child(engine::Object* parent, const char* name) {
    engine::Object* o = engine::Object::Create(name);
    o->GetTransform().SetParent(&parent->GetTransform());
    return o;
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  // The capture is a member, so it is already listening when Build() starts the widgets and their
  // warnings can be checked afterwards.
  logging::Capture log_;
  CustomizationSceneController* scene_ = nullptr;
  CharacterTypeController* types_ = nullptr;
  CharacterDescriptionController* description_ = nullptr;
  CharacterSkinAvatarController* avatar_ = nullptr;
  DummyCharacterSpawner* spawner_ = nullptr;
  engine::SkinnedMeshRenderer* dummyRenderer_ = nullptr;
};

// The index runs 0, back to 2, on to 0, then 1, 2 and 0 again: three steps forward over three
// types end where they began.
TEST_F(WidgetsTest, ThreeTypesWrapBothWays) {
  Build();
  EXPECT_EQ(types_->typeIndex, 0);
  types_->PrevType();
  EXPECT_EQ(types_->currentType, "DesertSkin") << "before the first comes the last";
  types_->NextType();
  EXPECT_EQ(types_->currentType, "BasicSkin") << "after the last comes the first";
  types_->NextType();
  types_->NextType();
  types_->NextType();
  EXPECT_EQ(types_->currentType, "BasicSkin");
  EXPECT_EQ(types_->typeIndex, 0);
}

// An unknown skin gives index -1, from which Next must reach 0 and Prev the last type, index 2,
// rather than count on down to -2.
TEST_F(WidgetsTest, ASavedSkinNotInTheListShowsNothingAndStepsFromEitherEnd) {
  PlayerChoices().SetSelectedSkin("RetiredSkin");
  Build();
  EXPECT_EQ(types_->typeIndex, -1);
  EXPECT_EQ(Shown(), "|||") << "an unknown type leaves the widgets and the dummy as they are";
  EXPECT_TRUE(log_.Contains(logging::Level::Warn, "no player configuration for the skin 'RetiredSkin'"));
  types_->NextType();
  EXPECT_EQ(types_->currentType, "BasicSkin");

  // The step above has moved the controller on to the basic skin, so the unknown one is saved
  // again and OnStart is called by hand to read it and return to -1.
  PlayerChoices().SetSelectedSkin("RetiredSkin");
  types_->OnStart();
  types_->PrevType();
  EXPECT_EQ(types_->currentType, "DesertSkin");
}

// The test calls only the type controller; the texts, the avatar, the dummy and the saved skin
// must all follow from that one call.
TEST_F(WidgetsTest, OneStepChangesTextsHeadTextureAndTheStoredSkin) {
  Build();
  EXPECT_EQ(Shown(), "BasicSkin name|BasicSkin description|Heads/BasicSkin|Skins/BasicSkin")
      << "a new player sees the basic skin";
  types_->NextType();
  EXPECT_EQ(Shown(), "ArcticSkin name|ArcticSkin description|Heads/ArcticSkin|Skins/ArcticSkin");
  EXPECT_EQ(PlayerChoices().SelectedSkin(), "ArcticSkin");
}

TEST_F(WidgetsTest, AWidgetDestroyedBeforeTheTypeControllerIsNotCalled) {
  Build();
  engine::Destroy(&description_->GetObject(), 0.0f);
  // The frame lets the destruction take effect before the step. By then the description must have
  // dropped its subscription, or the controller would call into a destroyed widget.
  world_.Step(1.0f / 60.0f);
  types_->NextType();
  EXPECT_EQ(types_->OnTypeChanged.Count(), 1u) << "only the avatar still listens";
}

// The empty holder replaces the constructor's three types before Build(). With no types there is
// nothing to wrap around, so both steps must leave the index at -1 and the saved skin as it was.
TEST_F(WidgetsTest, WithoutTypesSteppingDoesNothing) {
  GameConfigManager::Instance()->Set(std::make_shared<PlayerDataHolder>());
  Build();
  types_->NextType();
  types_->PrevType();
  EXPECT_EQ(types_->typeIndex, -1);
  EXPECT_EQ(PlayerChoices().SelectedSkin(), "BasicSkin");
  EXPECT_TRUE(log_.Contains(logging::Level::Warn, "no character types"));
}

TEST_F(WidgetsTest, GenderShowsTheSavedValueAndStoresTheChoiceWithoutTouchingToggles) {
  PlayerChoices().SetGender(1);
  engine::Object* root = engine::Object::Create("Customization");
  root->AddComponent<CustomizationSceneController>();
  // The root is switched off before the gender controller is added, so that both toggles are wired
  // by the time it starts and shows the saved gender.
  root->SetActive(false);
  auto* gender = root->AddComponent<GenderController>();
  gender->maleToggle = Child(root, "Male")->AddComponent<engine::ui::Toggle>();
  gender->femaleToggle = Child(root, "Female")->AddComponent<engine::ui::Toggle>();
  root->SetActive(true);
  world_.Step(1.0f / 60.0f);
  EXPECT_FALSE(gender->maleToggle->IsOn());
  EXPECT_TRUE(gender->femaleToggle->IsOn());
  // Gender 1 is shown by the female toggle and 0 by the male one. Setting the toggles at the start
  // must not write back to the setup.
  EXPECT_EQ(PlayerChoices().Gender(), 1) << "showing is not choosing";

  // SwitchGender only stores the value. The setup now says 0 while the female toggle is still on,
  // so the toggles have to be moved separately below.
  gender->SwitchGender(0);
  EXPECT_EQ(PlayerChoices().Gender(), 0);
  EXPECT_TRUE(gender->femaleToggle->IsOn()) << "the toggles are the player's";

  gender->femaleToggle->SetIsOn(false);
  gender->maleToggle->SetIsOn(true);
  EXPECT_EQ(PlayerChoices().Gender(), 0) << "a toggle turned on picks its gender";
  // The setup holds 0 at this point, so ending at 1 shows that turning the female toggle on stored
  // the choice.
  gender->maleToggle->SetIsOn(false);
  gender->femaleToggle->SetIsOn(true);
  EXPECT_EQ(PlayerChoices().Gender(), 1);
}

// -1 matches neither toggle, so the controller must log the error and change nothing. No female
// toggle is wired here, so this path has to do without one.
TEST_F(WidgetsTest, ANegativeSavedGenderIsLoggedAndLeavesTheToggles) {
  PlayerChoices().SetGender(-1);
  engine::Object* root = engine::Object::Create("Customization");
  root->SetActive(false);
  auto* gender = root->AddComponent<GenderController>();
  gender->maleToggle = Child(root, "Male")->AddComponent<engine::ui::Toggle>();
  // The toggle is turned on before the controller starts, so that a start which reset the toggles
  // would be noticed at the end.
  gender->maleToggle->SetIsOn(true, false);
  root->SetActive(true);
  world_.Step(1.0f / 60.0f);
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Gender was not setuped properly on GenderController"));
  EXPECT_TRUE(gender->maleToggle->IsOn());
}

}  // namespace
}  // namespace orvane::gralmok
