/*
 * Runs the cloud start against an in-process backend and checks that a split test changes the
 * player configuration and is remembered in the save. The constructor edits the seeded split-test
 * document, creates the service over an in-memory database, turns the switches on, adds the split
 * tests and restarts the client. The tests then call Start and read the save's list of applied
 * tests and the movement row. Switches take effect through a Restart, so each change of them is
 * followed by one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Template.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::gralmok {
namespace {

constexpr std::string_view kSpeedTest =
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/SpeedTest1";

// The game's cloud start on the in-process backend, whose split-test
// document puts every player in "fastSpeed", with the services' split tests.
class OnlineStartTest : public cloud::test::ClientFixture {
 protected:
  OnlineStartTest() {
    std::vector<baas::SeedEntity> seeds = ShippedSeeds();
    for (baas::SeedEntity& seed : seeds) {
      // Other seeds stay as shipped; only this document decides who gets a variant.
      if (seed.entityType != "abtestConfig") continue;
      nlohmann::json document = nlohmann::json::parse(seed.dataText);
      // A reference into the document, so the two changes below are part of the text dumped back
      // into the seed. With neither bound in force, the first variant's range takes in every
      // player.
      nlohmann::json& range = document[std::string(kSpeedTest)]["Variants"][0]["Range"];
      range["HasMinimum"] = "False", range["HasMaximum"] = "False";
      seed.dataText = document.dump();
    }
    std::string error;
    baas::ServiceDef def;
    def.hashCost = baas::HashCost::Minimum;
    def.seedEntities = seeds;
    service_ = baas::Service::Create(
        def, baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error), error);
    // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(service_) << error;
    SetSwitches(true, true, true, true);
    splitTests_ = engine::InstantiateTemplate("Cloud/SplitTests");
    EXPECT_NE(splitTests_, nullptr);
    Restart();
  }

  // The pointer leads into the save's own list. Look the record up again after a Restart instead
  // of keeping it.
  const common::AppliedABTest* Record(std::string_view id) {
    for (const common::AppliedABTest& record : Save().AppliedTests().AppliedTests)
      if (record.Id == id) return &record;
    return nullptr;
  }
  // The first character type's movement row: base, gain, cap.
  std::vector<float> Movement() {
    const PlayerStatConfig* row = PlayerDataHolder::PlayerConfigs()->front().FindStatConfig("MovementSpeed");
    // An absent row gives an empty list, which is why the test asserts the size before it indexes.
    return row ? std::vector<float>{row->BaseValue(), row->ValuePerLevel(), row->ValueCap()}
               : std::vector<float>{};
  }

  engine::Object* splitTests_ = nullptr;
};

TEST_F(OnlineStartTest, FastSpeedScalesTheMovementRowAndIsKeptByTheNextStart) {
  const cloud::test::Outcome start = Start();
  ASSERT_TRUE(start.Succeeded()) << (start.errors.empty() ? "" : start.errors[0].ToString());
  const common::AppliedABTest* speed = Record("SpeedTest1");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->AppliedVariant, "fastSpeed");
  // Copied as a number, to be compared after the restart.
  const std::int64_t applied = speed->AppliedDate.MillisecondsSince1970();
  EXPECT_GT(applied, 0);
  EXPECT_EQ(speed->CompletedDate.MillisecondsSince1970(), common::SerializedDateTime::MaxMilliseconds);
  // The shipped documents' movement row is 7 / 0 / 12.
  const std::vector<float> fast = Movement();
  ASSERT_EQ(fast.size(), 3u);
  // 7 * 1.3 = 9.1 for the base, while the cap grows less, 12 * 1.15 = 13.8. The gain of 0 stays 0
  // under any factor.
  EXPECT_FLOAT_EQ(fast[0], 7 * 1.3f);
  EXPECT_FLOAT_EQ(fast[2], 12 * 1.15f);
  EXPECT_EQ(Record("NPCDamageTest1"), nullptr) << "switched off in the document";

  // Saved before the restart, so that the next start finds the record.
  ASSERT_TRUE(ForceSave().Succeeded());
  Restart();
  ASSERT_TRUE(Start().Succeeded());
  ASSERT_NE(Record("SpeedTest1"), nullptr);
  EXPECT_EQ(Record("SpeedTest1")->AppliedVariant, "fastSpeed");
  // The same date shows that the record was taken over and not made anew.
  EXPECT_EQ(Record("SpeedTest1")->AppliedDate.MillisecondsSince1970(), applied);
  // Scaling the scaled row again would give a base of 11.83.
  EXPECT_EQ(Movement(), fast) << "applied once over the configuration loaded again";
}

TEST_F(OnlineStartTest, AnOfflineStartHasAnEmptyList) {
  SetSwitches(false, false, false, false);
  Restart();
  ASSERT_TRUE(Start().Succeeded());
  EXPECT_TRUE(Save().AppliedTests().AppliedTests.empty());
}

}  // namespace
}  // namespace orvane::gralmok
