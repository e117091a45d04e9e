/*
 * Checks how each split-test processor turns a variant name into configuration changes. The
 * fixture fills the configurations with known values and keeps raw pointers to them; a test
 * creates a processor with a test id, announces a variant through the Messenger or calls
 * ApplyVariant directly, and reads the values back. Processors react only to their own id and
 * leave everything alone on "none". Repeating an announcement must not scale twice, and the stat
 * processors work from the loaded values even after another variant.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/splittests/AdsTestProcessor.hpp"
#include "orvane/game/splittests/AutoatackTestProcessor.hpp"
#include "orvane/game/splittests/LevellingSpeedProcessor.hpp"
#include "orvane/game/splittests/LifeTestProcessor.hpp"
#include "orvane/game/splittests/SaveOptimisationTestProcessor.hpp"
#include "orvane/game/splittests/SpeedTestProcessor.hpp"
#include "orvane/game/splittests/Test1Processor.hpp"

namespace orvane::gralmok {
namespace {

PlayerStatConfig Row(std::string name, float base, float perLevel, float cap, float perAttribute) {
  PlayerStatConfig row;
  row.SetName(std::move(name));
  row.SetBaseValue(base), row.SetValuePerLevel(perLevel), row.SetValueCap(cap);
  row.SetValuePerAttributeLevel(perAttribute);
  return row;
}

struct Values {
  float base, perLevel, cap, perAttribute;
};
// Each message carries the row's name, since one test compares several rows.
void ExpectRow(const PlayerStatConfig& row, Values v) {
  EXPECT_FLOAT_EQ(row.BaseValue(), v.base) << row.Name();
  EXPECT_FLOAT_EQ(row.ValuePerLevel(), v.perLevel) << row.Name();
  EXPECT_FLOAT_EQ(row.ValueCap(), v.cap) << row.Name();
  EXPECT_FLOAT_EQ(row.ValuePerAttributeLevel(), v.perAttribute) << row.Name();
}

class SplitTestProcessorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logging::SetLevel(logging::Level::Debug);
    // Two character types share one stat table, a third has its own without
    // a speed row.
    shared_->statConfigs = {Row("MovementSpeed", 4, 0.1f, 8, 2), Row("AttackSpeed", 1, 0.005f, 2.5f, 0.5f),
                            Row("MaxHealth", 90, 10, 2000, 25)};
    // The stat table with only a health row makes the speed processor meet a character type it
    // cannot scale.
    own_->statConfigs = {Row("MaxHealth", 100, 4, 900, 5)};
    auto players = std::make_shared<PlayerDataHolder>();
    players->playerConfigList.resize(3);
    for (int i = 0; i < 3; ++i) players->playerConfigList[i].SetCharacterType("type" + std::to_string(i));
    // Both types point to the same table, so scaling once per type would multiply its rows twice.
    players->playerConfigList[0].SetPlayerEconomyConfig(shared_);
    players->playerConfigList[1].SetPlayerEconomyConfig(shared_);
    players->playerConfigList[2].SetPlayerEconomyConfig(own_);
    configs_->Set(players);
    // The tests change and read the configuration through this raw pointer, and through those
    // below, so the manager must hand these same objects to the processors.
    players_ = players.get();
    auto gameplay = std::make_shared<GameplayConfig>();
    gameplay_ = gameplay.get();
    configs_->Set(gameplay);
    auto player = std::make_shared<PlayerGlobalConfig>();
    player_ = player.get();
    configs_->Set(player);
    auto npc = std::make_shared<NPCGlobalConfig>();
    npc_ = npc.get();
    configs_->Set(npc);
    ads_ = common::CommonDataHolder::Instance()->GetConfig<AdsConfig>();
    // A fatal failure in SetUp also skips the test body, so neither the next line nor a test uses
    // a null pointer.
    ASSERT_NE(ads_, nullptr);
    ads_->Threshold = 120, ads_->AdsEnabled = true, ads_->ShowOnFirstStart = true;
  }
  void TearDown() override { logging::SetLevel(level_); }

  template <class P>
  P* Processor(const char* id) {
    P* p = engine::Object::Create(id)->AddComponent<P>();
    // The id is set after the component exists, and no frame is run before an announcement. The
    // processor therefore has to compare ids when the event arrives.
    p->abTestID = id;
    return p;
  }
  void Announce(const char* id, const char* variant) {
    // Lives only for the duration of this call, so a listener must not keep the pointer.
    cloud::ABtest test;
    test.id = id;
    common::Messenger<cloud::ABtest*, std::string>::Broadcast(cloud::ABtestManager::kProcessEvent, &test,
                                                              std::string(variant));
  }
  // Returns a reference, so a test can also overwrite a row as if the configuration had been
  // loaded again.
  PlayerStatConfig& SharedRow(int i) { return shared_->statConfigs[static_cast<std::size_t>(i)]; }

  // Read while the fixture is built, before SetUp changes the level, for TearDown to restore.
  logging::Level level_ = logging::GetLevel();
  engine::World world_;
  // Follows world_, so that the scope ends before its world is destroyed.
  engine::World::Scope scope_{world_};
  GameConfigManager* configs_ = GameConfigManager::Instance();
  std::shared_ptr<PlayerEconomyConfig> shared_ = std::make_shared<PlayerEconomyConfig>();
  std::shared_ptr<PlayerEconomyConfig> own_ = std::make_shared<PlayerEconomyConfig>();
  PlayerDataHolder* players_ = nullptr;
  GameplayConfig* gameplay_ = nullptr;
  PlayerGlobalConfig* player_ = nullptr;
  NPCGlobalConfig* npc_ = nullptr;
  AdsConfig* ads_ = nullptr;
};

TEST_F(SplitTestProcessorsTest, SpeedScalesMovementAndAttackOnceFromTheLoadedValues) {
  auto* speed = Processor<SpeedTestProcessor>("SpeedTest1");
  logging::Capture log;
  Announce("SpeedTest1", "fastSpeed");
  // Base and gain grow by 1.3, the cap only by 1.15: 4 to 5.2, 0.1 to 0.13, 8 to 9.2. A second
  // pass for the other type sharing the table would leave a base of 6.76. The value per attribute
  // level is not scaled.
  ExpectRow(SharedRow(0), {5.2f, 0.13f, 9.2f, 2});
  // Attack speed takes the full factor on its cap as well: 2.5 * 1.3 = 3.25.
  ExpectRow(SharedRow(1), {1.3f, 0.0065f, 3.25f, 0.5f});
  EXPECT_TRUE(log.Contains(logging::Level::Debug, "SpeedTestProcessor variant applied: fastSpeed"));
  // The type without a movement row is reported and passed over, and the others are still scaled.
  EXPECT_TRUE(log.Contains(logging::Level::Warn, "'type2' has no 'MovementSpeed' row"));
  EXPECT_EQ(speed->AppliedVariant(), "fastSpeed");

  // Announced again (a duplicate id, a start retried without reload): the
  // rows stay where one application put them.
  Announce("SpeedTest1", "fastSpeed");
  ExpectRow(SharedRow(0), {5.2f, 0.13f, 9.2f, 2});
  Announce("SpeedTest1", "slowSpeed");
  // Worked out from the loaded 4 and 8, with factors 0.7 and 0.85. From the fast row the base
  // would be 3.64.
  ExpectRow(SharedRow(0), {2.8f, 0.07f, 6.8f, 2});
  Announce("SpeedTest1", "unknown");
  // A name the processor does not know puts the loaded values back.
  ExpectRow(SharedRow(0), {4, 0.1f, 8, 2});

  // A configuration loaded anew is scaled from its own values.
  SharedRow(0) = Row("MovementSpeed", 10, 0, 20, 0);
  Announce("SpeedTest1", "fastSpeed");
  // 10 * 1.3 = 13 and 20 * 1.15 = 23: the values remembered from the first row must not be used
  // for a replaced one.
  ExpectRow(SharedRow(0), {13, 0, 23, 0});
}

TEST_F(SplitTestProcessorsTest, NoneAndOtherTestsChangeNothing) {
  Processor<SpeedTestProcessor>("SpeedTest1");
  Processor<LifeTestProcessor>("LifeTest1");
  auto* sample = Processor<Test1Processor>("Test1");
  logging::Capture log;
  Announce("SpeedTest1", "none");
  Announce("LifeTest1", "none");
  Announce("Test1", "none");
  // The variant is one the speed processor knows, so only the id keeps it from being applied.
  Announce("OtherTest", "fastSpeed");
  ExpectRow(SharedRow(0), {4, 0.1f, 8, 2});
  ExpectRow(SharedRow(2), {90, 10, 2000, 25});
  // "none" is not even logged as a variant.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(sample->AppliedVariant(), "none");
  Announce("Test1", "A");
  Announce("Test1", "B");
  Announce("Test1", "C");
  EXPECT_EQ(log.Count("Test1. variant A applied"), 1u);
  EXPECT_EQ(log.Count("Test1. variant B applied"), 1u);
  // Two lines for three announcements: "C" is no variant of this test and logs nothing.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SplitTestProcessorsTest, LifeScalesHealthButNotItsCap) {
  Processor<LifeTestProcessor>("LifeTest1");
  Announce("LifeTest1", "highLife");
  // A factor of 2.5 on base, gain and value per attribute level: 90 to 225, 10 to 25, 25 to 62.5.
  // The cap stays at 2000.
  ExpectRow(SharedRow(2), {225, 25, 2000, 62.5f});
  ExpectRow(own_->statConfigs[0], {250, 10, 900, 12.5f});
  Announce("LifeTest1", "highLife");
  ExpectRow(own_->statConfigs[0], {250, 10, 900, 12.5f});
  Announce("LifeTest1", "lowLife");
  // 0.4 times the loaded 100 is 40; taken from the 250 in place it would be 100.
  ExpectRow(own_->statConfigs[0], {40, 1.6f, 900, 2});
}

TEST_F(SplitTestProcessorsTest, SpeedAndLifeWithoutPlayerConfigurations) {
  // The stat tables still exist, but no character type leads to them any more.
  players_->playerConfigList.clear();
  Processor<SpeedTestProcessor>("SpeedTest1");
  Processor<LifeTestProcessor>("LifeTest1");
  logging::Capture log;
  Announce("SpeedTest1", "fastSpeed");
  Announce("LifeTest1", "lowLife");
  // The variant counts as applied, and is logged, even with nothing to scale.
  EXPECT_TRUE(log.Contains("SpeedTestProcessor variant applied: fastSpeed"));
  EXPECT_TRUE(log.Contains("LifeTestProcessor variant applied: lowLife"));
  ExpectRow(SharedRow(0), {4, 0.1f, 8, 2});
}

// A variant name is searched for case-sensitive tokens, which can be combined. From a threshold of
// 120, High gives 60, VeryHigh 24, Low 240 and VeryLow 600, and High wins over Low when both
// appear. Without Enabled or Disabled the switch keeps its state, as the two "disabled" rows show,
// whereas the first-start flag is cleared unless Start is there.
TEST_F(SplitTestProcessorsTest, AdvertTokens) {
  struct Case {
    const char* variant;
    bool enabledBefore;
    bool enabled;
    float threshold;
    bool onFirstStart;
  } const cases[] = {
      {"Disabled", true, false, 120, false},
      {"disabled", true, true, 120, false},
      {"disabled", false, false, 120, false},
      {"DisabledHigh", false, false, 60, false},
      {"EnabledVeryHighStart", false, true, 24, true},
      {"EnabledHighLow", false, true, 60, false},
      {"VeryLow", true, true, 600, false},
      {"Low", true, true, 240, false},
      {"Start", false, false, 120, true},
  };
  auto* ads = Processor<AdsTestProcessor>("AdsEnabledTest");
  for (const Case& c : cases) {
    // All three values are put back for each row, with the first-start flag on, so that its
    // clearing can be seen.
    ads_->AdsEnabled = c.enabledBefore, ads_->Threshold = 120, ads_->ShowOnFirstStart = true;
    ads->ApplyVariant(c.variant);
    EXPECT_EQ(ads_->AdsEnabled, c.enabled) << c.variant;
    EXPECT_FLOAT_EQ(ads_->Threshold, c.threshold) << c.variant;
    EXPECT_EQ(ads_->ShowOnFirstStart, c.onFirstStart) << c.variant;
  }
  ads_->Threshold = 120;
  Announce("AdsEnabledTest", "High");
  // A second application would halve the threshold again, to 30.
  Announce("AdsEnabledTest", "High");
  EXPECT_FLOAT_EQ(ads_->Threshold, 60) << "applied once";
}

// Only the exact spellings "OneHit" and "OneTarget" have a mode of their own. Any other name, a
// different case included, falls to ContinuousWithTargetSwitch.
TEST_F(SplitTestProcessorsTest, AutoAttackNames) {
  const std::vector<std::pair<const char*, AutoAttackMode>> cases = {
      {"OneHit", AutoAttackMode::SingleHit},
      {"OneTarget", AutoAttackMode::Continuous},
      {"onehit", AutoAttackMode::ContinuousWithTargetSwitch},
      {"ONETARGET", AutoAttackMode::ContinuousWithTargetSwitch},
      {"Switch", AutoAttackMode::ContinuousWithTargetSwitch},
  };
  Processor<AutoatackTestProcessor>("AutoattackTest");
  for (const auto& [variant, mode] : cases) {
    gameplay_->autoAttackMode = AutoAttackMode::Continuous;
    // The starting mode always differs from the expected one, so a processor that does nothing
    // cannot pass.
    if (mode == AutoAttackMode::Continuous) gameplay_->autoAttackMode = AutoAttackMode::SingleHit;
    // One processor serves all rows, so each new variant has to replace the one before it.
    Announce("AutoattackTest", variant);
    EXPECT_EQ(gameplay_->GetAutoAttackMode(), mode) << variant;
  }
}

// The experience values are whole numbers, and exact halves go to the even neighbour: 10 * 0.65 =
// 6.5 becomes 6, 15 * 1.7 = 25.5 becomes 26, 25 * 1.7 = 42.5 becomes 42. "UltraLow" counts as
// plain Low, while "VeryHighUltra" has a factor of its own, 25.
TEST_F(SplitTestProcessorsTest, LevellingRoundsHalvesToEven) {
  struct Case {
    const char* variant;
    float multiplier;
    int kill;
    int expected;
  } const cases[] = {
      {"Low", 0.65f, 10, 6},      {"High", 1.7f, 15, 26},       {"High", 1.7f, 25, 42},
      {"UltraLow", 0.65f, 10, 6}, {"VeryHighUltra", 25, 2, 50}, {"VeryHigh", 3, 7, 21},
      {"VeryLow", 0.4f, 10, 4},   {"Normal", 1, 13, 13},
  };
  auto* levelling = Processor<LevellingSpeedProcessor>("LevellingSpeedTest1");
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(LevellingSpeedProcessor::Multiplier(c.variant), c.multiplier) << c.variant;
    // Fresh values for each row; the processor has to take these as its new starting point and not
    // the ones it scaled before.
    player_->SetXPBaseForPlayerKill(c.kill);
    player_->SetXPForPlayerKillPerLevel(c.kill);
    npc_->SetXPKillMultiplier(2), npc_->SetXPFoodMultiplier(0.5f);
    levelling->ApplyVariant(c.variant);
    EXPECT_EQ(player_->XPBaseForPlayerKill(), c.expected) << c.variant << " on " << c.kill;
    EXPECT_EQ(player_->XPForPlayerKillPerLevel(), c.expected) << c.variant << " on " << c.kill;
    // The animals' multipliers are floats and are scaled without rounding.
    EXPECT_FLOAT_EQ(npc_->XPKillMultiplier(), 2 * c.multiplier) << c.variant;
    EXPECT_FLOAT_EQ(npc_->XPFoodMultiplier(), 0.5f * c.multiplier) << c.variant;
    levelling->ApplyVariant(c.variant);
    // Scaling again would show here: 26 * 1.7 is 44.2, for example.
    EXPECT_EQ(player_->XPBaseForPlayerKill(), c.expected) << c.variant << " applied twice";
  }
}

TEST_F(SplitTestProcessorsTest, OnlyTheOptimisedSaveVariantRaisesItsEvent) {
  constexpr std::string_view kDefault = "splitTestEvent_saveOptimisation";
  struct Case {
    const char* variant;
    const char* eventName;   // set on the processor, else its default
    std::vector<int> heard;  // by the default event and by "renamedEvent"
  } const cases[] = {
      {"optimisedSave", nullptr, {1, 0}},
      {"control", nullptr, {0, 0}},
      {"none", nullptr, {0, 0}},
      {"OptimisedSave", nullptr, {0, 0}},
      {"optimisedSave", "renamedEvent", {0, 1}},
  };
  for (const Case& c : cases) {
    // A new processor per row, because a row may rename its event. It is destroyed at the end of
    // the row, or it would answer the next announcement as well.
    auto* saving = Processor<SaveOptimisationTestProcessor>("SaveOptimisationTest");
    if (c.eventName) saving->saveOptimisation = c.eventName;
    std::vector<int> heard{0, 0};
    // The id is kept for the removal below. The listener captures heard by reference, which ends
    // with this pass of the loop, so it must not stay registered.
    const auto first = common::Messenger<>::AddListener(kDefault, [&] { ++heard[0]; }).id;
    const auto second = common::Messenger<>::AddListener("renamedEvent", [&] { ++heard[1]; }).id;
    Announce("SaveOptimisationTest", c.variant);
    // Carries the variant that raises the event, but under another id. A processor that ignored
    // the id would push a count above the expected one.
    Announce("OtherTest", "optimisedSave");
    // In the renamed row the default event must stay silent: the new name replaces it and is not
    // raised in addition.
    EXPECT_EQ(heard, c.heard) << c.variant << " on " << saving->saveOptimisation;
    common::Messenger<>::RemoveListener(kDefault, first);
    common::Messenger<>::RemoveListener("renamedEvent", second);
    engine::DestroyImmediate(&saving->GetObject());
  }
  // Read from a new instance, since the rows above may have changed the name on theirs.
  EXPECT_EQ(SaveOptimisationTestProcessor().saveOptimisation, "splitTestEvent_saveOptimisation");

  // Without a name the decision cannot reach the save: said, not raised.
  auto* unnamed = Processor<SaveOptimisationTestProcessor>("SaveOptimisationTest");
  unnamed->saveOptimisation.clear();
  logging::Capture log;
  // An empty name gives no event to broadcast, so the variant that would raise one logs an error
  // instead.
  Announce("SaveOptimisationTest", "optimisedSave");
  EXPECT_TRUE(log.Contains(logging::Level::Error, "no event name set"));
}

}  // namespace
}  // namespace orvane::gralmok
