/*
 * Drives the floating labels over characters by changing health, experience and level, stepping a
 * world by hand and reading the label texts back. The fixture builds the camera, label factory and
 * label controller; Make adds a character, and the health tests then call SetUp, because changes
 * before the first new maximum are not shown. Labels are told apart by the anchor they are
 * parented to, so several characters can share a world. Time moves only through Step, directly or
 * by RunFor, so the expected texts depend on frame counts. Player characters, remote ones
 * included, share one progression controller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/CharacterGUIMediator.hpp"
#include "orvane/game/ui/CharacterInGameLabelController.hpp"

namespace orvane::gralmok {
namespace {

// Frame length in seconds. A wait of 0.5 s spans 25 frames, while one of 0.45 s ends between
// frames 22 and 23, which the level-up test relies on.
constexpr float kDt = 0.02f;

// Another player's character, seen on this phone.
class RemotePlayerCache : public common::CharacterCache {
 public:
  // The sole difference from the plain cache that the other two kinds carry.
  bool IsMine() const override { return false; }
  ENGINE_FIELDS_WITH_BASE(RemotePlayerCache, CharacterCache)
};
ENGINE_TYPE(RemotePlayerCache);
ENGINE_COMPONENT(RemotePlayerCache);

// Mine and Remote carry a PlayerInfo bound to rpg_, Animal an NPCInfo instead. Remote alone has
// the cache that answers false to IsMine.
enum class Kind { Mine, Remote, Animal };

// Plain pointers into the fixture's world, which owns the objects; a copy refers to the same
// character.
struct Character {
  engine::Object* root = nullptr;
  engine::Transform* anchor = nullptr;
  common::HealthController* health = nullptr;
  CharacterInGameLabelController* labels = nullptr;
};

// The scene's label factory and controller with the shipped styles, and
// characters made the way the templates make them (damage labels at most
// every 0.5 s, regeneration every second).
class CharacterLabelsTest : public ::testing::Test {
 protected:
  CharacterLabelsTest() {
    engine::ui::RegisterComponents();
    engine::Object* camera = engine::Object::Create("Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    engine::Object* labels = engine::Object::Create("Labels");
    labels->AddComponent<common::InGameLabelFactory>();
    labels->AddComponent<common::InGameLabelController>();
  }

  // Everything is added while the root is inactive, so no component wakes before its siblings, the
  // canvas handle and the refresh times are in place. The last SetActive wakes them together.
  Character Make(Kind kind) {
    Character c;
    c.root = engine::Object::Create("Character");
    c.root->SetActive(false);
    c.root->GetTransform().SetPosition({0, 0, 10});
    c.anchor = &engine::Object::Create("UICanvas", &c.root->GetTransform())->GetTransform();
    auto* handles = c.root->AddComponent<common::HandleController>();
    handles->AddHandle(common::HandleType::UICanvas);
    handles->SetHandle(common::HandleType::UICanvas, c.anchor);
    if (kind == Kind::Animal) c.root->AddComponent<common::NPCInfo>();
    c.health = c.root->AddComponent<common::HealthController>();
    if (kind == Kind::Remote)
      c.root->AddComponent<RemotePlayerCache>();
    else
      c.root->AddComponent<common::CharacterCache>();
    // Every player character gets the same rpg_, which is why one level change raises a label on
    // the player's own character and on a remote one.
    if (kind != Kind::Animal) c.root->AddComponent<PlayerInfo>()->Initialize(&rpg_);
    c.labels = c.root->AddComponent<CharacterInGameLabelController>();
    c.labels->damageRefreshTime = 0.5f;
    c.labels->regenerationRefreshTime = 1.0f;
    c.root->SetActive(true);
    return c;
  }
  // The character's health as set up by its initialiser: rescaled, then the
  // maximum announced; only what follows counts.
  static void SetUp(Character& c, float max) { c.health->SetMaxHealth(max); }

  void RunFor(float seconds) {
    // Rounded to the nearest frame, as the float quotient may fall just short of a whole number:
    // 0.1 s has to give 5 frames and 0.36 s has to give 18.
    const int frames = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < frames; ++i) world_.Step(kDt);
  }
  // Texts of the labels shown now at this anchor, oldest first.
  static std::vector<std::string> Shown(const Character& c) {
    std::vector<common::InGameLabelReusable*> all;
    engine::FindAll<common::InGameLabelReusable>(all);
    std::vector<std::string> out;
    for (common::InGameLabelReusable* l : all)
      if (l->GetTransform().Parent() == c.anchor) out.emplace_back(l->Text());
    return out;
  }
  // The one label shown at this anchor, or null.
  static const common::InGameLabelReusable* OnlyLabel(const Character& c) {
    std::vector<common::InGameLabelReusable*> all;
    engine::FindAll<common::InGameLabelReusable>(all);
    const common::InGameLabelReusable* found = nullptr;
    for (const common::InGameLabelReusable* l : all) {
      if (l->GetTransform().Parent() != c.anchor) continue;
      // Two labels give null just as none does, so a caller's null check also catches a duplicate.
      if (found) return nullptr;
      found = l;
    }
    return found;
  }
  // Compares whole texts, so "5" is not found in "-5" or "+5XP".
  static bool Has(const Character& c, const std::string& text) {
    for (const std::string& s : Shown(c))
      if (s == text) return true;
    return false;
  }

  // The order of these members matters: scope_ makes world_ current before rpg_ looks up its
  // singleton and before the constructor body creates the scene. Destruction runs backwards, so
  // the scope closes before its world goes.
  engine::World world_;
  engine::World::Scope scope_{world_};
  PlayerRPGController& rpg_ = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
};

TEST_F(CharacterLabelsTest, DamageWithinAPeriodIsGatheredIntoOneRoundedLabel) {
  Character c = Make(Kind::Animal);
  world_.Step(kDt);
  // Turns 100 of 100 into 120 of 120, so the drop to 100 below is a damage of 20.
  SetUp(c, 120.0f);
  c.health->SetCurrentHealth(100.0f);
  world_.Step(kDt);
  EXPECT_TRUE(Has(c, "-20")) << "the first damage after a quiet spell: next frame";
  c.health->SetCurrentHealth(90.0f);
  RunFor(0.1f);
  // Counts as 78. The rounded value enters the sum once as an end and once as a start, so the
  // total is still 100 - 70 = 30.
  c.health->SetCurrentHealth(77.6f);
  RunFor(0.1f);
  c.health->SetCurrentHealth(70.0f);
  EXPECT_FALSE(Has(c, "-30"));
  EXPECT_EQ(c.labels->PendingDamage(), -30) << "-10, then -12 (78 - 90), then -8 (70 - 78)";
  // Ten frames have passed since the -20 label; eighteen more make 0.56 s, just past the refresh
  // time of 0.5 s.
  RunFor(0.36f);
  EXPECT_TRUE(Has(c, "-30")) << "once the half second since the last label is over";
  EXPECT_EQ(c.labels->PendingDamage(), 0);
  // Restore takes an amount, where SetCurrentHealth takes the new value: 70 becomes 100, still
  // below the maximum of 120.
  c.health->Restore(30.0f);
  RunFor(2.0f);
  EXPECT_EQ(c.labels->PendingRegeneration(), 30) << "an animal gathers but never shows regeneration";
  for (const std::string& s : Shown(c)) EXPECT_NE(s, "30");
}

TEST_F(CharacterLabelsTest, APlayerShowsDamageAtOnceAndRegenerationAtTheNextTick) {
  Character c = Make(Kind::Mine);
  world_.Step(kDt);
  SetUp(c, 50.0f);  // 100 of 100 rescaled to 50 of 50: not shown
  c.health->SetCurrentHealth(40.0f);
  // A rise of 5 in the same frame as a drop of 10. The two sums are kept apart, so the label reads
  // -10 and not the net -5.
  c.health->SetCurrentHealth(45.0f);
  world_.Step(kDt);
  EXPECT_EQ(Shown(c), std::vector<std::string>{"-10"});
  // With the two single frames before it this reaches 0.94 s, short of the regeneration tick at 1
  // s; the next 0.1 s makes 1.04 s.
  RunFor(0.9f);
  EXPECT_FALSE(Has(c, "5"));
  RunFor(0.1f);
  EXPECT_TRUE(Has(c, "5")) << "a heal label without a sign at the regeneration tick";
}

TEST_F(CharacterLabelsTest, HealthChangesBeforeTheFirstMaximumChangeAreNotShown) {
  Character c = Make(Kind::Mine);
  c.health->SetCurrentHealth(60.0f);
  c.health->Restore(10.0f);
  // Longer than both refresh times, so anything gathered would have been shown by now.
  RunFor(1.1f);
  EXPECT_TRUE(Shown(c).empty());
  EXPECT_EQ(c.labels->PendingDamage(), 0);
  EXPECT_EQ(c.labels->PendingRegeneration(), 0);
  SetUp(c, 140.0f);
  // Damage is 98 - 58 = 40. Rounding the half up would give 59 and a label of -39.
  c.health->SetCurrentHealth(58.5f);  // 70 of 100 became 98 of 140; 58.5 counts as 58
  world_.Step(kDt);
  EXPECT_EQ(Shown(c), std::vector<std::string>{"-40"});
}

TEST_F(CharacterLabelsTest, ACriticalStrikeIsShownAboveTheCharacterThatDealtIt) {
  Character attacker = Make(Kind::Mine);
  Character target = Make(Kind::Animal);
  // The message names only the dealer, by its cache, and reaches the controllers of both
  // characters. No frame is stepped before the check, so the label has to appear during the
  // broadcast.
  common::Messenger<common::CharacterCache*>::Broadcast(
      "OnCharacterCriticalDamage", attacker.root->GetComponent<common::CharacterCache>());
  EXPECT_EQ(Shown(attacker), std::vector<std::string>{"critical\nstrike"});
  EXPECT_TRUE(Shown(target).empty());
}

// A pooled character is put away and lent out again many times: while put
// away it shows no critical strike, and lent out again it shows one per
// strike, however often it went round.
TEST_F(CharacterLabelsTest, ACriticalStrikeShowsOnceOnACharacterLentOutAgainAndNotWhilePutAway) {
  Character attacker = Make(Kind::Animal);
  auto* dealer = attacker.root->GetComponent<common::CharacterCache>();
  auto strike = [&] {
    common::Messenger<common::CharacterCache*>::Broadcast("OnCharacterCriticalDamage", dealer);
  };
  // Several rounds, because a listener added at each waking and not removed at each putting away
  // would show up as extra labels at the last strike.
  for (int round = 0; round < 3; ++round) {
    attacker.root->SetActive(false);
    strike();
    EXPECT_TRUE(Shown(attacker).empty()) << "put away, round " << round;
    attacker.root->SetActive(true);
  }
  strike();
  EXPECT_EQ(Shown(attacker), std::vector<std::string>{"critical\nstrike"});
}

TEST_F(CharacterLabelsTest, ExperienceAndLevelUpAreQueuedApartAndOnlyALevelUpShowsOnOthers) {
  Character mine = Make(Kind::Mine);
  Character remote = Make(Kind::Remote);
  const int exp = rpg_.ExpPoints();
  // The event is invoked by hand and rpg_ keeps its own points. The label shows the difference
  // from the last value heard, here (exp + 25) - exp.
  rpg_.OnExpChange.Invoke(exp + 25);
  rpg_.OnLevelChange.Invoke(rpg_.Level() + 1);
  EXPECT_EQ(Shown(mine), std::vector<std::string>{"+25XP"});
  EXPECT_TRUE(Shown(remote).empty()) << "no experience label on another player's character";
  RunFor(0.44f);
  EXPECT_FALSE(Has(mine, "Level Up!"));
  EXPECT_FALSE(Has(remote, "Level Up!"));
  RunFor(0.02f);
  EXPECT_TRUE(Has(mine, "Level Up!")) << "0.45 s after the experience label";
  // Reaches 0.92 s, past two gaps of 0.45 s. The remote label waits behind the player's own
  // although it belongs to another character, so the queue is shared.
  RunFor(0.46f);
  EXPECT_TRUE(Has(remote, "Level Up!")) << "the level-up of a remote character, 0.45 s later in the queue";

  rpg_.OnExpChange.Invoke(exp);  // a decrease: no label, the new baseline
  // Gives +5 only because the decrease was taken over: against the earlier exp + 25 this would be
  // another decrease and show nothing.
  rpg_.OnExpChange.Invoke(exp + 5);
  RunFor(0.5f);
  EXPECT_TRUE(Has(mine, "+5XP"));
}

TEST_F(CharacterLabelsTest, ADisabledControllerShowsNothingAndResumesWhereItStood) {
  Character c = Make(Kind::Mine);
  world_.Step(kDt);
  SetUp(c, 101.0f);
  RunFor(0.5f);
  // From 101 down to 93 and up to 98: the sums are -8 and +5, and both are still waiting when the
  // character is switched off in the same frame.
  c.health->SetCurrentHealth(93.0f);
  c.health->SetCurrentHealth(98.0f);
  // Switches off the whole character, since the controller sits on its root.
  c.labels->GetObject().SetActive(false);
  c.health->SetCurrentHealth(50.0f);
  rpg_.OnLevelChange.Invoke(rpg_.Level() + 1);
  RunFor(3.0f);
  EXPECT_TRUE(Shown(c).empty()) << "neither the gathered sums nor the ignored changes";
  EXPECT_EQ(c.labels->PendingDamage(), -8);
  EXPECT_EQ(c.labels->PendingRegeneration(), 5);
  c.labels->GetObject().SetActive(true);
  // One frame is enough: both refresh times ended during the three seconds, and the kept sums are
  // shown at the first chance.
  world_.Step(kDt);
  EXPECT_TRUE(Has(c, "-8"));
  EXPECT_TRUE(Has(c, "5")) << "the regeneration wait ran out while disabled";
  // Measured from 50 the drop is 1. Measured from 98, the last value counted before switching off,
  // it would be 49.
  c.health->SetCurrentHealth(49.0f);  // 50 was set while disabled
  RunFor(0.52f);
  EXPECT_TRUE(Has(c, "-1"));
}

TEST_F(CharacterLabelsTest, DamageLabelsDueInOneFrameComeInTheOrderTheirRoutinesRunWithTiltsDrawnSo) {
  std::vector<Character> animals{Make(Kind::Animal), Make(Kind::Animal), Make(Kind::Animal)};
  // Switched off and on again, the first animal's routine runs after the others.
  animals[0].root->SetActive(false);
  animals[0].root->SetActive(true);
  world_.Step(kDt);
  for (Character& a : animals) SetUp(a, 100.0f);
  constexpr std::uint64_t kSeed = 11;
  // Seeded after the characters are set up, so that the first numbers drawn are the tilts of the
  // labels below.
  world_.GetRandom().SetSeed(kSeed);
  for (Character& a : animals) a.health->Damage(10.0f);
  world_.Step(kDt);
  // A second generator with the same seed foretells the tilts. One more draw from the world's
  // generator during that step would shift them and fail the test.
  engine::Random drawn(kSeed);
  // The damage was dealt in the order 0, 1, 2, but the tilts are drawn as the routines run. Each
  // Range call uses up one number, so the loop has to follow that order.
  for (const int i : {1, 2, 0}) {
    SCOPED_TRACE(i);
    const common::InGameLabelReusable* label = OnlyLabel(animals[i]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "-10");
    EXPECT_EQ(label->RollAngle(), drawn.Range(-15.0f, 15.0f))
        << "the shipped tilt of other characters' damage";
  }
}

TEST_F(CharacterLabelsTest, ThePlayerAndAnimalTemplatesCarryTheLabelsAndTheirOverheadCanvas) {
  EnsureFightingComponents();
  for (const char* path : {"Characters/Player", "Characters/Wolf", "Characters/NPCCore"}) {
    SCOPED_TRACE(path);
    engine::Object* o = engine::InstantiateTemplate(path);
    ASSERT_NE(o, nullptr);
    auto* labels = o->GetComponent<CharacterInGameLabelController>();
    ASSERT_NE(labels, nullptr);
    // Nothing is set by the test here; these are the templates' own values, the ones Make copies
    // by hand.
    EXPECT_FLOAT_EQ(labels->damageRefreshTime, 0.5f);
    EXPECT_FLOAT_EQ(labels->regenerationRefreshTime, 1.0f);
    engine::Transform* anchor = labels->GetLabelAnchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->GetObject().Name(), "UICanvas");
    EXPECT_NE(anchor->GetObject().GetComponentInChildren<CharacterGUIMediator>(true), nullptr)
        << "the spawned canvas";
  }
}

}  // namespace
}  // namespace orvane::gralmok
