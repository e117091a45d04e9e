/*
 * Checks the HUD's displays on objects built by hand, without a scene: the level-up sound, the
 * might view, the new-attribute mark and the experience panel. Each test wires a component to the
 * views it needs, changes the progression controller or fires a provider's event, and reads the
 * view back. The world is stepped only where a start, a registration or a destruction has to
 * happen first, so the other reads also prove that the display updates within the call. Expected
 * values are taken from the controller itself, not from fixed levels or prices.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/ui/LevelMediator.hpp"
#include "orvane/game/ui/MightGUIMediator.hpp"
#include "orvane/game/ui/NewAttributeIndicator.hpp"
#include "orvane/game/ui/ProgressMediator.hpp"

namespace orvane::gralmok {
namespace {

class HudDisplaysTest : public ::testing::Test {
 protected:
  common::CharacterCache* LocalPlayer() {
    engine::Object* o = engine::Object::Create("player");
    o->AddComponent<PlayerInfo>()->Initialize(&rpg_);
    auto* cache = o->AddComponent<common::CharacterCache>();
    world_.Step(0.02f);  // characters register at the end of their first frame
    return cache;
  }
  // Grants the amount the current level asks for, read at the time of the call, so it can be
  // repeated while the amount changes from level to level.
  void LevelUp() { rpg_.AddExperience(rpg_.ExpForNextLevel()); }
  // Interface sounds started by one level-up, on the manager's two sources.
  int SoundsOfALevelUp() {
    // The sources are made on the first call only and reused later. They are read right after the
    // level-up and then stopped, because a sound still playing from one call would be counted
    // again in the next.
    common::SoundManager* sounds = common::SoundManager::Instance();
    if (!sounds->guiSourceA) {
      engine::Object* o = engine::Object::Create("GuiSounds");
      sounds->guiSourceA = o->AddComponent<engine::AudioSource>();
      sounds->guiSourceB = o->AddComponent<engine::AudioSource>();
    }
    LevelUp();
    int started = 0;
    for (engine::AudioSource* source : {sounds->guiSourceA.Get(), sounds->guiSourceB.Get()}) {
      started += source->IsPlaying() ? 1 : 0;
      source->Stop();
    }
    return started;
  }
  engine::ui::Text* TextOf(const char* name) {
    return engine::Object::Create(name)->AddComponent<engine::ui::Text>();
  }

  // The order matters: scope_ needs world_, and rpg_ is fetched through a singleton once the scope
  // is in force.
  engine::World world_;
  engine::World::Scope scope_{world_};
  PlayerRPGController& rpg_ = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
};

TEST_F(HudDisplaysTest, TheLevelUpSoundPlaysOncePerLevelAndGoesWithItsComponent) {
  engine::Object* hud = engine::Object::Create("Hud");
  // With no character present yet, the mediator has to pick up the local player when it registers
  // later.
  hud->AddComponent<LevelMediator>();  // before the character exists
  common::CharacterCache* player = LocalPlayer();
  EXPECT_EQ(SoundsOfALevelUp(), 1);
  EXPECT_EQ(SoundsOfALevelUp(), 1);

  // The next scene's mediator, and the first one gone: still one per level.
  engine::Object* next = engine::Object::Create("NextHud");
  // For a moment two mediators exist. Destroying the first takes effect with the step, and the
  // count of 1 then shows that the new one listens and the old one has let go.
  next->AddComponent<LevelMediator>();
  engine::Destroy(hud, 0.0f);
  world_.Step(0.02f);
  EXPECT_EQ(SoundsOfALevelUp(), 1);

  player->GetObject().SetActive(false);  // unregistered: the sound lets go
  world_.Step(0.02f);
  EXPECT_EQ(SoundsOfALevelUp(), 0);
}

TEST_F(HudDisplaysTest, MightShowsOnlyWhenSwitchedOnAndFromTheFirstChange) {
  // The row without a controller has to come first: the second row calls Instance(), and from then
  // on the controller is there for the rest of the loop.
  struct Case {
    bool controller;
    bool showMight;
  } cases[] = {{false, false}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    if (c.controller) MightController::Instance()->showMight = c.showMight;
    engine::Object* character = engine::Object::Create("wolf");
    // The character stays inactive while it is put together, so its components wake with the view,
    // the parent and the provider already in place.
    character->SetActive(false);
    character->AddComponent<common::CharacterCache>();
    auto* provider = character->AddComponent<MightProvider>();
    engine::Object* canvas = engine::Object::Create("MightView", &character->GetTransform());
    auto* view = canvas->AddComponent<StatView>();
    canvas->AddComponent<MightGUIMediator>()->statview = view;
    // The reference turns null when the object is destroyed, while the plain pointer would be left
    // dangling; this is how the removal is detected below.
    engine::Ref<engine::Object> kept(canvas);
    character->SetActive(true);
    world_.Step(0.02f);
    // With might switched off, or no controller to switch it on, the canvas is destroyed and
    // leaves no listener on the provider.
    if (!c.showMight) {
      EXPECT_EQ(kept.Get(), nullptr) << c.controller;
      EXPECT_EQ(provider->OnMightChange.Count(), 0u) << c.controller;
      continue;
    }
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(view->Value(), 0.0f) << "nothing before the first change";
    provider->OnMightChange.Invoke(420.0f);
    EXPECT_EQ(view->Value(), 420.0f);
    canvas->SetActive(false);
    provider->OnMightChange.Invoke(500.0f);
    EXPECT_EQ(view->Value(), 420.0f) << "an inactive view does not listen";
  }
}

TEST_F(HudDisplaysTest, TheNewAttributeMarkLightsWhenOneMoreAttributeBecomesAffordable) {
  rpg_.SpendCurrency("points", rpg_.GetCurrencyValue("points"));
  // The price of the next Health level is computed from the current one, so the test holds for any
  // starting level.
  const int price = ProgressionFormulas::GetAttributePrice(rpg_.GetAttributeLevel(AttributeType::Health) + 1);
  rpg_.AddCurrency("points", price);  // affordable before the start: still hidden
  engine::Object* mark = engine::Object::Create("Mark");
  engine::Object* hud = engine::Object::Create("Hud");
  hud->AddComponent<NewAttributeIndicator>()->indicator = mark;
  auto* indicator = hud->GetComponent<NewAttributeIndicator>();
  world_.Step(0.02f);
  EXPECT_FALSE(mark->ActiveSelf()) << "hidden at start";

  rpg_.AddCurrency("points", 1);
  EXPECT_FALSE(mark->ActiveSelf()) << "more points, no further attribute";
  ASSERT_TRUE(rpg_.BuyAttribute(AttributeType::Health));
  EXPECT_FALSE(mark->ActiveSelf()) << "buying lowers the count and shows nothing";
  // Health has just become dearer, so the larger of the old and new price is added. That covers
  // Health's next level whichever is higher, and the affordable count is sure to rise above what
  // the purchase left.
  const int next = ProgressionFormulas::GetAttributePrice(rpg_.GetAttributeLevel(AttributeType::Health) + 1);
  rpg_.AddCurrency("points", std::max(price, next));
  EXPECT_TRUE(mark->ActiveSelf()) << "a rise above the new count";
  rpg_.SpendCurrency("points", rpg_.GetCurrencyValue("points"));
  EXPECT_TRUE(mark->ActiveSelf()) << "spending elsewhere never hides it";
  indicator->Hide();
  EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(HudDisplaysTest, ProgressFollowsExperienceAndTurnsIntoMaxLevelAtTheTop) {
  engine::Object* panel = engine::Object::Create("Progress");
  // Kept inactive until the text, bar and number view are assigned, because activation is what
  // fills them: the first expectShown runs without a step.
  panel->SetActive(false);
  auto* progress = panel->AddComponent<ProgressMediator>();
  auto* bar = panel->AddComponent<ProgressBar>();
  engine::ui::Text* numbersText = TextOf("Numbers");
  auto* numbers = numbersText->GetObject().AddComponent<DoubleStatView>();
  numbers->valueTextField = numbersText;
  progress->levelText = TextOf("Level");
  progress->levelProgress = bar;
  progress->statView = numbers;
  panel->SetActive(true);
  const std::string level = common::LocalizationController::GetLocalizedString("Level");
  // Compares with the controller's values at the moment of the call, so the same check serves
  // before and after a level-up.
  auto expectShown = [&](const char* when) {
    EXPECT_EQ(numbers->Value1(), rpg_.ExpPoints()) << when;
    EXPECT_EQ(numbers->Value2(), rpg_.ExpForNextLevel()) << when;
    EXPECT_EQ(bar->Max(), rpg_.ExpForNextLevel()) << when;
    EXPECT_EQ(progress->levelText->text, level + std::to_string(rpg_.Level())) << when;
  };
  expectShown("on activation");
  rpg_.AddExperience(1);
  expectShown("experience");
  EXPECT_EQ(bar->Value(), rpg_.ExpPoints());
  LevelUp();
  expectShown("a level-up");

  // The limit of 1000 turns a top level that is never reached into a failed assertion instead of
  // an endless loop.
  for (int i = 0; i < 1000 && !rpg_.IsMaxLevel(); ++i) LevelUp();
  ASSERT_TRUE(rpg_.IsMaxLevel());
  const std::string caption = common::LocalizationController::GetLocalizedString("Max Level!");
  // Markup is stripped first, so the comparison covers the visible words only. The two numbers
  // must be gone, and more experience at the top must not bring them back.
  EXPECT_EQ(engine::ui::RichText::Strip(numbersText->text), caption) << "only the label at the top";
  rpg_.AddExperience(5);
  EXPECT_EQ(engine::ui::RichText::Strip(numbersText->text), caption) << "and the values stay hidden";
}

}  // namespace
}  // namespace orvane::gralmok
