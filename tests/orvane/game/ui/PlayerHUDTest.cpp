/*
 * Tests the local player's display, from the short form of large experience numbers to the team
 * strip. The mediator joins two sources: the player's saved progress, shown as soon as the display
 * is switched on, and the local character, which may register later, leave or be replaced. It
 * writes what it hears into the view, and the tests read the view back. Unlike a frame-drawn bar,
 * the values here follow a change at once, so only the arrival and departure of a character need a
 * world step. The canvas switch is covered here as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/input/KeyboardInputReceiver.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/game/ui/ExpShortForm.hpp"
#include "orvane/game/ui/GUIOffSwitch.hpp"
#include "orvane/game/ui/PlayerHUDMediator.hpp"
#include "orvane/game/ui/PlayerHUDView.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

// The need of the next level picks the unit for both numbers, so 99,999 of 100,000 already shows
// as 99 of 100 K. The current value is cut down and the need rounded up, so a player just short of
// a level never appears to have reached it. Small counts of millions or billions keep three
// decimals, cut and not rounded: 1,234,567 shows as 1.234 M, while 149,500,000 of 150,000,000
// shows as 149 of 150 M.
TEST(ExpShortForm, TheNextLevelsNeedChoosesTheFormAndRoundsDownThenUp) {
  struct Case {
    int current, needed;
    float value, max;
    int precision;
    const char* suffix;
  } cases[] = {
      {5'000, 99'999, 5'000, 99'999, 0, ""},
      {99'999, 100'000, 99, 100, 0, "K"},
      {1'234'567, 2'500'000, 1.234f, 2.5f, 3, "M"},
      {149'500'000, 150'000'000, 149, 150, 0, "M"},
      {1'234'567'890, 2'000'000'000, 1.234f, 2.0f, 3, "B"},
      {0, 0, 0, 0, 0, ""},  // no entry for the next level in the table
  };
  for (const Case& c : cases) {
    const ExpShortForm shown = ExpShortForm::Of(c.current, c.needed);
    EXPECT_FLOAT_EQ(shown.value, c.value) << c.needed;
    EXPECT_FLOAT_EQ(shown.max, c.max) << c.needed;
    EXPECT_EQ(shown.precision, c.precision) << c.needed;
    EXPECT_EQ(shown.suffix, c.suffix) << c.needed;
  }
}

engine::Color Red() { return {1, 0, 0, 1}; }
engine::Color Blue() { return {0, 0, 1, 1}; }

// The display as the gameplay scene carries it, switched on by the test.
struct Hud {
  Hud() {
    root = engine::Object::Create("PlayerHUD");
    // Stays off while it is put together; each test switches it on when its own preparations are
    // done, and the mediator starts working then.
    root->SetActive(false);
    view = root->AddComponent<PlayerHUDView>();
    // Makes a bar with its image and, if numbers is true, a pair of texts for "value / max" on the
    // same object. The experience bar has them and the health bar does not.
    auto bar = [&](const char* name, bool numbers) {
      engine::Object* o = engine::Object::Create(name, &root->GetTransform());
      auto* b = o->AddComponent<ProgressBar>();
      b->image = engine::Ref<engine::ui::Image>(o->AddComponent<engine::ui::Image>());
      if (numbers) {
        auto* stat = o->AddComponent<DoubleStatView>();
        stat->valueTextField = engine::Ref<engine::ui::Text>(o->AddComponent<engine::ui::Text>());
        stat->separator = " / ";
        b->doubleStat = engine::Ref<DoubleStatView>(stat);
      }
      return b;
    };
    view->hp = engine::Ref<ProgressBar>(bar("Health", false));
    view->exp = engine::Ref<ProgressBar>(bar("Experience", true));
    engine::Object* level = engine::Object::Create("Level", &root->GetTransform());
    auto* levelView = level->AddComponent<StatView>();
    levelView->label = true;
    levelView->valueTextField = engine::Ref<engine::ui::Text>(level->AddComponent<engine::ui::Text>());
    view->level = engine::Ref<StatView>(levelView);
    engine::Object* gender = engine::Object::Create("Gender", &root->GetTransform());
    gender->AddComponent<engine::ui::Image>();
    auto* genders = gender->AddComponent<ImageSwitch>();
    genders->sprites = {"Male", "Female"};
    view->gender = engine::Ref<ImageSwitch>(genders);
    view->nickname = engine::Ref<engine::ui::Text>(
        engine::Object::Create("Name", &root->GetTransform())->AddComponent<engine::ui::Text>());
    strip = engine::Object::Create("Team", &root->GetTransform())->AddComponent<engine::ui::Image>();
    // Grey at a quarter alpha differs from every entry of the colour table, so a changed colour
    // and a kept alpha can both be recognised.
    strip->color = {0.5f, 0.5f, 0.5f, 0.25f};
    view->teamImage = engine::Ref<engine::ui::Image>(strip);
    // Indexed by the team's value: entry 0 is used without a team, red and blue follow.
    view->teamColors = {engine::Color{1, 1, 1, 1}, Red(), Blue()};
    alpha = engine::Object::Create("Alpha", &root->GetTransform());
    view->alpha = engine::Ref<engine::Object>(alpha);
    mediator = root->AddComponent<PlayerHUDMediator>();
  }
  engine::Object* root;
  PlayerHUDView* view;
  PlayerHUDMediator* mediator;
  engine::ui::Image* strip;
  engine::Object* alpha;
};

class PlayerHUDTest : public ::testing::Test {
 protected:
  // Makes a character the way the game would see it arrive: built while off, maximum set before it
  // wakes, current health set after. When it returns, the frame in which the character registers
  // has passed, so a display that is on is already bound to it.
  common::CharacterCache* LocalPlayer(float maxHealth, float health) {
    engine::Object* o = engine::Object::Create("player");
    o->SetActive(false);
    o->AddComponent<PlayerInfo>()->Initialize(&rpg_);
    auto* h = o->AddComponent<common::HealthController>();
    h->maxHealth = maxHealth;
    auto* cache = o->AddComponent<common::CharacterCache>();
    o->SetActive(true);
    h->SetCurrentHealth(health);
    world_.Step(0.02f);  // characters register at the end of their first frame
    return cache;
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  // Initialised after scope_, because Instance() needs the world to be current.
  PlayerRPGController& rpg_ = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
};

TEST_F(PlayerHUDTest, ExperienceAndLevelShowAtOnceAndTheCharacterFillsTheRestWhenItComes) {
  Hud hud;
  hud.root->SetActive(true);
  // Without a character the display is half filled: level and experience come from the saved
  // progress, while health stays at 0.
  EXPECT_EQ(hud.mediator->BoundCharacter(), nullptr);
  EXPECT_EQ(hud.view->Level(), rpg_.Level());
  EXPECT_EQ(hud.view->level->LabelText(), "LVL ");
  EXPECT_FLOAT_EQ(hud.view->exp->Max(), static_cast<float>(rpg_.ExpForNextLevel()));
  EXPECT_EQ(hud.view->exp->doubleStatView()->Value1(), static_cast<float>(rpg_.ExpPoints()));
  EXPECT_EQ(hud.view->MaxHP(), 0.0f);

  // Set before the character arrives, so the strip is coloured for coop when the display binds to
  // it.
  GameModeManager::Instance()->SetGameMode(GameMode::coop);
  common::CharacterCache* player = LocalPlayer(99.5f, 0.2f);
  EXPECT_EQ(hud.mediator->BoundCharacter(), player);
  EXPECT_EQ(hud.view->MaxHP(), 100.0f) << "99.5 rounded up";
  // 0.2 rounds up to 1, so a living player never reads 0.
  EXPECT_EQ(hud.view->CurrentHP(), 1.0f) << "a sliver of health reads 1";
  EXPECT_EQ(hud.view->Nickname(), rpg_.GetPlayerSetup()->Name());
  EXPECT_EQ(hud.view->Gender(), rpg_.GetPlayerSetup()->Gender());
  EXPECT_EQ(hud.strip->color.r, 1.0f) << "coop: entry 0";
  EXPECT_EQ(hud.strip->color.a, 0.25f) << "alpha kept";

  const int level = rpg_.Level();
  rpg_.AddExperience(rpg_.ExpForNextLevel());
  // No world step lies between the change and the check: the display is told directly.
  EXPECT_EQ(hud.view->Level(), level + 1);
  player->GetCachedComponent<common::HealthController>()->SetCurrentHealth(50.0f);
  EXPECT_EQ(hud.view->CurrentHP(), 50.0f);
}

TEST_F(PlayerHUDTest, ANewLocalCharacterTakesOverAndTheOldOneIsNoLongerShown) {
  Hud hud;
  hud.root->SetActive(true);
  common::CharacterCache* first = LocalPlayer(100.0f, 100.0f);
  auto* firstHealth = first->GetCachedComponent<common::HealthController>();
  first->GetObject().SetActive(false);  // unregistered
  // Leaving takes a frame to be noticed, just as arriving does.
  world_.Step(0.02f);
  EXPECT_EQ(hud.mediator->BoundCharacter(), nullptr);
  // The old character can still change, but the display no longer listens to it and keeps the last
  // 100.
  firstHealth->SetCurrentHealth(10.0f);
  EXPECT_EQ(hud.view->CurrentHP(), 100.0f) << "values stay as they were";

  common::CharacterCache* second = LocalPlayer(300.0f, 120.0f);
  EXPECT_EQ(hud.mediator->BoundCharacter(), second);
  EXPECT_EQ(hud.view->MaxHP(), 300.0f);
  EXPECT_EQ(hud.view->CurrentHP(), 120.0f);
  // The second character is shown now, so a change on the first must not overwrite its 120.
  firstHealth->SetCurrentHealth(5.0f);
  EXPECT_EQ(hud.view->CurrentHP(), 120.0f);
  // 120 - 20 = 100 shows that the display does listen to the new one.
  second->GetCachedComponent<common::HealthController>()->Damage(20.0f);
  EXPECT_EQ(hud.view->CurrentHP(), 100.0f);
}

TEST_F(PlayerHUDTest, SwitchingOffDuringTearDownMakesNoSingletonAgain) {
  Hud hud;
  hud.root->SetActive(true);
  LocalPlayer(100.0f, 100.0f);
  // The test means something only if these three exist first and are then destroyed.
  ASSERT_TRUE(common::CharacterCaches::hasInstance());
  ASSERT_TRUE(TeamManager::hasInstance());
  ASSERT_TRUE(TeamLeaderController::hasInstance());
  engine::DestroyImmediate(&common::CharacterCaches::Instance()->GetObject());
  engine::DestroyImmediate(&TeamManager::Instance()->GetObject());
  engine::DestroyImmediate(&TeamLeaderController::Instance()->GetObject());
  // Switching off is where the mediator lets go of what it listens to. Asking for Instance() there
  // would create the singletons again in a world being torn down, so it has to check that they
  // exist.
  hud.root->SetActive(false);
  EXPECT_FALSE(common::CharacterCaches::hasInstance());
  EXPECT_FALSE(TeamManager::hasInstance());
  EXPECT_FALSE(TeamLeaderController::hasInstance());
}

TEST_F(PlayerHUDTest, TheCanvasSwitchShowsOrHidesTheCanvasAndWipesTheKeysOnlyWhenShown) {
  for (const bool guiMode : {true, false}) {
    engine::Object* canvas = engine::Object::Create("Canvas");
    engine::Object* o = engine::Object::Create("GUIOffSwitch");
    o->SetActive(false);
    auto* keys = o->AddComponent<common::KeyboardInputReceiver>();
    // A key is set beforehand so that wiping it can be seen. In gui mode the canvas stays and the
    // key is emptied; otherwise the canvas goes and the key is kept.
    keys->button1Axis = "Alpha1";
    auto* off = o->AddComponent<GUIOffSwitch>();
    off->guiMode = guiMode;
    off->canvasHolder = engine::Ref<engine::Object>(canvas);
    off->inputReciever = engine::Ref<common::KeyboardInputReceiver>(keys);
    o->SetActive(true);
    EXPECT_EQ(canvas->ActiveSelf(), guiMode);
    EXPECT_EQ(keys->button1Axis.empty(), guiMode);
  }
  logging::Capture log;
  // This object is on from the start, so the component checks its references as soon as it is
  // added, and the message is there without a frame.
  engine::Object* o = engine::Object::Create("Unset");
  o->AddComponent<GUIOffSwitch>();
  EXPECT_TRUE(log.Contains("GUI canvas holder reference not setuped properly!"));
}

TEST(PlayerHUDTeams, TheStripTakesTheTeamsColourInPvpAndTheLeaderIsMarked) {
  teamstest::TeamsRoom room(GameMode::pvp);
  room.characterSetUp = [](engine::Object& c) { c.AddComponent<common::HealthController>(); };
  auto& ann = room.Enter("ann");
  auto& bob = room.Enter("bob");
  room.SetScore(bob, 50);
  const Team bobsTeam = room.TeamOf(bob);
  ASSERT_NE(bobsTeam, Team::none);
  // The display is made in bob's world, so the local character it finds there is bob's.
  engine::World::Scope scope(*bob.world);
  Hud hud;
  hud.root->SetActive(true);
  // Bob's character registered long before the display was switched on, so binding must also work
  // for one that is already there, without waiting for an arrival.
  ASSERT_NE(hud.mediator->BoundCharacter(), nullptr);
  EXPECT_EQ(hud.strip->color.b, bobsTeam == Team::blue ? 1.0f : 0.0f);
  EXPECT_EQ(hud.strip->color.r, bobsTeam == Team::red ? 1.0f : 0.0f);
  EXPECT_EQ(hud.strip->color.a, 0.25f);
  // Whether bob leads is asked from the room, so the test holds for either answer.
  const bool leads = room.LeaderOf(bob, bobsTeam) == bob->LocalActor();
  EXPECT_EQ(hud.alpha->ActiveSelf(), leads);
  (void)ann;

  // A team value outside the table takes its last entry.
  hud.view->teamColors = {Red()};
  hud.view->SetTeam(Team::blue);
  EXPECT_EQ(hud.strip->color.r, 1.0f);
}

}  // namespace
}  // namespace orvane::gralmok
