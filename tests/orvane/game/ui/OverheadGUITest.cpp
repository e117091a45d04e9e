/*
 * Checks the canvases that float over animals and players, from the values on a character to the
 * widgets drawn above it. A mediator on the canvas finds the character it hangs under, reads
 * health, level, name, might or team from its components and passes them to bars, texts and
 * images. Health changes wait for the frame step, so the tests step the world before reading the
 * bar. The animal tests wire a canvas by hand, the spawner tests let a template supply it, and the
 * player test has two phones in one room, each with its own world and its own copy of both
 * characters.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRoot.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/CharacterUICanvasSpawner.hpp"
#include "orvane/game/ui/NPCGUIMediator.hpp"
#include "orvane/game/ui/PlayerGUIMediator.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

engine::ui::Text* TextUnder(engine::Object* parent, const char* name) {
  return engine::Object::Create(name, &parent->GetTransform())->AddComponent<engine::ui::Text>();
}

// An animal 8 units before the camera with its overhead canvas.
class NPCGUITest : public ::testing::Test {
 protected:
  // Everything is attached while the animal is switched off and it is switched on last. The
  // mediator therefore wakes with its references set and the character's components already there.
  NPCGUITest() {
    engine::Object* camera = engine::Object::Create("Camera");
    // The tag marks this as the main camera; the animal stands 8 units along z from the origin.
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    animal_ = engine::Object::Create("Wolf");
    animal_->SetActive(false);
    animal_->GetTransform().SetPosition({0, 0, 8});
    info_ = animal_->AddComponent<common::NPCInfo>();
    info_->displayName = "Grey Wolf";
    levels_ = animal_->AddComponent<NPCLevelController>();
    health_ = animal_->AddComponent<common::HealthController>();
    animal_->AddComponent<common::CharacterCache>();
    engine::Object* canvas = engine::Object::Create("OverheadGUI", &animal_->GetTransform());
    canvas->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::CanvasRenderMode::World;
    group_ = canvas->AddComponent<engine::ui::CanvasGroup>();
    canvas->AddComponent<engine::ui::UIRoot>();
    gui_ = canvas->AddComponent<WorldSpaceGUI>();
    mediator_ = canvas->AddComponent<NPCGUIMediator>();
    mediator_->gui = engine::Ref<WorldSpaceGUI>(gui_);
    name_ = TextUnder(canvas, "Name");
    mediator_->nameText = engine::Ref<engine::ui::Text>(name_);
    engine::Object* level = engine::Object::Create("Level", &canvas->GetTransform());
    level_ = level->AddComponent<StatView>();
    mediator_->level = engine::Ref<StatView>(level_);
    engine::Object* bar = engine::Object::Create("Health", &canvas->GetTransform());
    bar_ = bar->AddComponent<ProgressBar>();
    bar_->image = engine::Ref<engine::ui::Image>(bar->AddComponent<engine::ui::Image>());
    mediator_->health = engine::Ref<ProgressBar>(bar_);
    // Both references name the same image, so recolouring through the mediator can be read back
    // from the bar.
    mediator_->progressBarImage = bar_->image;
    healthText_ = engine::Object::Create("HealthText", &canvas->GetTransform());
    mediator_->healthText = engine::Ref<engine::Object>(healthText_);
    might_ = TextUnder(canvas, "Might");
    mediator_->debugMight = engine::Ref<engine::ui::Text>(might_);
    animal_->SetActive(true);
  }
  // The slack of 1e-4 absorbs the error of adding 0.02 in floats, so 0.88 s gives 44 frames and
  // not 45.
  void RunFor(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) world_.Step(0.02f);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  // Raw pointers to objects that live in world_; they need no release here and must not be used
  // once it is gone.
  engine::Object* animal_;
  common::NPCInfo* info_;
  NPCLevelController* levels_;
  common::HealthController* health_;
  engine::ui::CanvasGroup* group_;
  WorldSpaceGUI* gui_;
  NPCGUIMediator* mediator_;
  engine::ui::Text* name_;
  StatView* level_;
  ProgressBar* bar_;
  engine::Object* healthText_;
  engine::ui::Text* might_;
};

TEST_F(NPCGUITest, ADeadAnimalKeepsItsCanvasForASecondThenItFadesOut) {
  RunFor(1.0f);
  EXPECT_GT(group_->alpha, 0.9f) << "faded in";
  EXPECT_EQ(bar_->Max(), 100.0f);
  // Far more damage than the 100 points there are: the bar must stop at 0 and not go negative.
  health_->Damage(1000.0f);
  world_.Step(0.02f);  // the bar is redrawn in the frame step
  EXPECT_EQ(bar_->Value(), 0.0f);
  // Together with the step above this makes 0.90 s since the death, still inside the second.
  RunFor(0.88f);
  EXPECT_FALSE(gui_->hidden);
  EXPECT_GT(group_->alpha, 0.9f) << "visible through the second";
  levels_->SetNPCLevel(3);  // a refresh while dying schedules one more Hide, harmlessly
  // Now 1.10 s after the death. The canvas is marked hidden first and its alpha then falls over
  // the following frames, which is why the alpha is checked a second later.
  RunFor(0.2f);
  EXPECT_TRUE(gui_->hidden);
  RunFor(1.0f);
  EXPECT_LT(group_->alpha, 0.1f);
  // The level set during the dying second still reached the canvas.
  EXPECT_EQ(level_->Value(), 3.0f);
}

TEST_F(NPCGUITest, AnAnimalRevivedWithinTheSecondKeepsItsCanvas) {
  RunFor(0.5f);
  health_->Damage(1000.0f);
  // Half a second in, the Hide from the death is still waiting. The revival must cancel it, which
  // the full second run afterwards shows: it passes the moment when the Hide was due.
  RunFor(0.5f);
  health_->Restore();
  EXPECT_FALSE(gui_->hidden);
  RunFor(1.0f);
  EXPECT_FALSE(gui_->hidden) << "the Hide pending from the death was cancelled";
  EXPECT_GT(group_->alpha, 0.9f);
}

TEST_F(NPCGUITest, ARenameShowsWithinAFrameAndLowQualityLeavesOnlyTheRecolouredBar) {
  world_.Step(0.02f);
  EXPECT_EQ(name_->text, "Grey Wolf");
  // The new name is just assigned, with no call to the canvas, so the canvas has to notice it by
  // itself in its next frame.
  info_->displayName = "Alpha Wolf";
  world_.Step(0.02f);
  EXPECT_EQ(name_->text, "Alpha Wolf");

  mediator_->lowQualityColor = {0.2f, 0.8f, 0.2f, 1.0f};
  mediator_->SetLowQualityGui();
  // The low look takes the bar's colour from lowQualityColor and switches off the level, the name
  // and the health text.
  EXPECT_EQ(bar_->image->color.g, 0.8f);
  EXPECT_FALSE(level_->GetObject().ActiveSelf());
  EXPECT_FALSE(name_->GetObject().ActiveSelf());
  EXPECT_FALSE(healthText_->ActiveSelf());
  EXPECT_TRUE(bar_->GetObject().ActiveSelf());
}

TEST_F(NPCGUITest, TheBarShowsWholeHealthPointsRoundedUp) {
  struct Case {
    float max, current, shownMax, shownValue;
  };
  // Maximum and current health are both rounded up: 99.2 of 100 shows 100 of 100, and 0.4 of 120.5
  // shows 1 of 121. An animal with a sliver of health left therefore never reads 0.
  for (const Case& c : {Case{100.0f, 99.2f, 100.0f, 100.0f}, Case{120.5f, 0.4f, 121.0f, 1.0f}}) {
    // The maximum is set first because changing it rescales the current health, which would spoil
    // a value set before.
    health_->SetMaxHealth(c.max);
    health_->SetCurrentHealth(c.current);
    world_.Step(0.02f);
    EXPECT_EQ(bar_->Max(), c.shownMax) << c.current << " of " << c.max;
    EXPECT_EQ(bar_->Value(), c.shownValue) << c.current << " of " << c.max;
  }
  health_->SetMaxHealth(100.0f);
  health_->SetCurrentHealth(50.0f);
  // Raising the maximum keeps the share of health: 50 of 100 becomes 75 of 150. The bar still
  // shows 121 from the last case until the step.
  health_->SetMaxHealth(150.0f);
  EXPECT_EQ(bar_->Max(), 121.0f) << "changes within a frame are drawn once, in its step";
  world_.Step(0.02f);
  EXPECT_EQ(bar_->Max(), 150.0f);
  EXPECT_EQ(bar_->Value(), 75.0f) << "the last of the frame's changes: rescaled health";
  world_.Step(0.02f);
  // 75 - 25 + 5 = 55; both changes fall into one frame and the bar shows their sum.
  health_->Damage(25.0f);
  health_->Restore(5.0f);
  world_.Step(0.02f);
  EXPECT_EQ(bar_->Value(), 55.0f);
}

// An animal made as its template makes it: a canvas handle declared, and
// the spawner on the handle's object.
struct SpawnedAnimal {
  explicit SpawnedAnimal(engine::Transform* presetHandle = nullptr) {
    engine::Object* root = engine::Object::Create("Wolf");
    root->SetActive(false);
    root->AddComponent<common::NPCInfo>();
    root->AddComponent<NPCLevelController>();
    root->AddComponent<common::HealthController>();
    root->AddComponent<common::CharacterCache>();
    handles = root->AddComponent<common::HandleController>();
    handles->AddHandle(common::HandleType::UICanvas);
    // With the default null the handle stays declared but unset, which is the case where the
    // spawner fills it in.
    handles->SetHandle(common::HandleType::UICanvas, presetHandle);
    engine::Object* spot = engine::Object::Create("UICanvas", &root->GetTransform());
    spawner = spot->AddComponent<CharacterUICanvasSpawner>();
    spawner->templateToBeSpawned =
        engine::AssetRef<engine::Template>(std::string("UI/Overhead/AnimalCanvas"));
    spawner->parent = engine::Ref<engine::Transform>(&spot->GetTransform());
    spawner->handleController = engine::Ref<common::HandleController>(handles);
    root->SetActive(true);
    // Read straight after activation with no frame in between, so the spawning happens while the
    // object is switched on. If nothing was made, canvas and mediator are null, and the tests
    // assert the mediator before going on.
    canvas = spawner->SpawnedObject();
    mediator = canvas ? canvas->GetComponentInChildren<NPCGUIMediator>(true) : nullptr;
  }
  // The level view stands for the whole look, as the low look switches it off. It needs a mediator
  // that is not null.
  bool FullLook() const { return mediator->level && mediator->level->GetObject().ActiveSelf(); }
  common::HandleController* handles;
  CharacterUICanvasSpawner* spawner;
  engine::Object* canvas;
  NPCGUIMediator* mediator;
};

TEST(CharacterUICanvasSpawnerTest, RegistersTheCanvasAsHandleUnlessOneIsSetAndCutsItDownBelowQuality2) {
  engine::World world;
  engine::World::Scope scope(world);
  auto& quality = engine::QualitySettings::Current();
  // Levels 1 and 2 are both used below, so at least three must exist.
  ASSERT_GE(quality.LevelCount(), 3);
  // Set before the animal is made, because the spawner decides on the look at that moment and does
  // not revisit it.
  quality.SetLevel(1);
  SpawnedAnimal low;
  ASSERT_NE(low.mediator, nullptr);
  EXPECT_EQ(low.handles->GetHandle(common::HandleType::UICanvas), &low.canvas->GetTransform());
  EXPECT_EQ(low.mediator->Cache(), low.handles->GetComponent<common::CharacterCache>());
  EXPECT_FALSE(low.FullLook()) << "quality 1: the low look";

  quality.SetLevel(2);
  EXPECT_FALSE(low.FullLook()) << "a later quality change leaves made canvases alone";
  // A handle set beforehand must win: the canvas is still made and gets the full look, but the
  // handle keeps pointing at the anchor.
  engine::Object* preset = engine::Object::Create("Anchor");
  SpawnedAnimal full(&preset->GetTransform());
  ASSERT_NE(full.mediator, nullptr);
  EXPECT_TRUE(full.FullLook()) << "quality 2: the full look";
  EXPECT_EQ(full.handles->GetHandle(common::HandleType::UICanvas), &preset->GetTransform())
      << "a set handle kept";
}

TEST(CharacterGUIMediatorTest, ACanvasWithoutACharacterLogsOnceAndStaysIdle) {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture log;
  engine::Object* canvas = engine::Object::Create("Stray");
  canvas->SetActive(false);
  auto* mediator = canvas->AddComponent<CharacterGUIMediator>();
  mediator->health = engine::Ref<ProgressBar>(canvas->AddComponent<ProgressBar>());
  // Switched on twice, but the message may come only once. The frame after it shows that a
  // mediator without a character also gets through its step.
  canvas->SetActive(true);
  canvas->SetActive(false);
  canvas->SetActive(true);
  world.Step(0.02f);
  EXPECT_EQ(log.Count("overhead canvas without a character"), 1u);
  EXPECT_EQ(mediator->Cache(), nullptr);
}

// A player's overhead canvas, on every phone of a pvp room.
struct PlayerCanvas {
  explicit PlayerCanvas(engine::Object& character) {
    engine::Object* canvas = engine::Object::Create("OverheadGUI", &character.GetTransform());
    mediator = canvas->AddComponent<PlayerGUIMediator>();
    engine::Object* bar = engine::Object::Create("Health", &canvas->GetTransform());
    mediator->health = engine::Ref<ProgressBar>(bar->AddComponent<ProgressBar>());
    engine::Object* level = engine::Object::Create("Level", &canvas->GetTransform());
    mediator->level = engine::Ref<StatView>(level->AddComponent<StatView>());
    mediator->nickname = engine::Ref<engine::ui::Text>(TextUnder(canvas, "Name"));
    strip = engine::Object::Create("Team", &canvas->GetTransform())->AddComponent<engine::ui::Image>();
    // A half-transparent strip shows later whether the team colour replaced the alpha too.
    strip->color.a = 0.5f;
    mediator->teamImage = engine::Ref<engine::ui::Image>(strip);
    engine::Object* gender = engine::Object::Create("Gender", &canvas->GetTransform());
    gender->AddComponent<engine::ui::Image>();
    mediator->gender = engine::Ref<ImageSwitch>(gender->AddComponent<ImageSwitch>());
    mediator->gender->sprites = {"Male", "Female"};
    mediator->alpha = engine::Ref<engine::Object>(engine::Object::Create("Alpha", &canvas->GetTransform()));
    mediator->mightText = engine::Ref<engine::ui::Text>(TextUnder(canvas, "Might"));
  }
  PlayerGUIMediator* mediator;
  // Kept apart from the mediator because on a player's own character the mediator is stripped
  // while the strip stays.
  engine::ui::Image* strip;
};

TEST(PlayerGUITest, OthersSeeTeamAndLevelAndTheOwnCharacterIsStrippedAfterItsFirstFrame) {
  teamstest::TeamsRoom room(GameMode::pvp);
  std::vector<std::pair<engine::World*, PlayerCanvas>> canvases;
  // Runs for each character on each phone. Every copy is given the main player's controller, which
  // is why experience added to that controller further down raises the level shown over bob.
  room.characterSetUp = [&](engine::Object& c) {
    c.AddComponent<common::HealthController>();
    c.AddComponent<MightProvider>();
    c.AddComponent<PlayerInfo>()->Initialize(&PlayerSaveManager::Instance()->GetMainPlayerRPGController());
    canvases.emplace_back(&engine::World::Get(), PlayerCanvas(c));
  };
  auto& ann = room.Enter("ann");
  auto& bob = room.Enter("bob");
  room.SetScore(bob, 10);
  // Two phones with two characters each make four canvases. The indices below rely on the order in
  // which they were made, and the world check on the last one guards against picking the wrong
  // phone.
  ASSERT_EQ(canvases.size(), 4u);
  // Made in this order: ann's own, bob's phone: ann's and his own, ann's phone: bob's.
  PlayerCanvas& annOwn = canvases[0].second;
  PlayerCanvas& bobOnAnns = canvases[3].second;
  ASSERT_EQ(canvases[3].first, ann.world.get());

  // Searches and Instance() calls from here on act on ann's world.
  engine::World::Scope scope(*ann.world);
  std::vector<PlayerGUIMediator*> left;
  engine::FindAll<PlayerGUIMediator>(left);
  ASSERT_EQ(left.size(), 1u) << "her own canvas was stripped at the end of its first frame";
  EXPECT_EQ(left[0], bobOnAnns.mediator);
  EXPECT_TRUE(annOwn.strip->GetObject().ActiveSelf()) << "the own colour strip stays";
  // Reached through the strip, since ann's own mediator is no longer there to ask.
  auto* annsCharacter = annOwn.strip->GetComponentInParent<common::CharacterCache>(true);
  ASSERT_NE(annsCharacter, nullptr);
  // A handler left behind would write into a might text that has been removed, so the count must
  // be 0.
  EXPECT_EQ(annsCharacter->GetCachedComponent<MightProvider>()->OnMightChange.Count(), 0u)
      << "the might handler went before its text";

  const Team bobs = room.TeamOf(bob);
  ASSERT_NE(bobs, Team::none);
  EXPECT_EQ(bobOnAnns.strip->color.a, 0.5f) << "alpha kept";
  EXPECT_EQ(bobOnAnns.strip->color.b, bobs == Team::blue ? 1.0f : 0.0f);
  EXPECT_EQ(bobOnAnns.strip->color.r, bobs == Team::red ? 1.0f : 0.0f);
  // The expected mark is asked from the leader controller and not assumed from the score.
  const bool leads = TeamLeaderController::Instance()->GetLeaderID(bobs) == bob->LocalActor();
  EXPECT_EQ(bobOnAnns.mediator->alpha->ActiveSelf(), leads);
  PlayerRPGController& rpg = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  EXPECT_EQ(bobOnAnns.mediator->level->Value(), static_cast<float>(rpg.Level()));
  // Adding the full need of the next level guarantees a level-up whatever experience was there
  // before.
  rpg.AddExperience(rpg.ExpForNextLevel());
  ann.world->Step(0.02f);
  EXPECT_EQ(bobOnAnns.mediator->level->Value(), static_cast<float>(rpg.Level()))
      << "a level-up within a frame";
}

}  // namespace
}  // namespace orvane::gralmok
