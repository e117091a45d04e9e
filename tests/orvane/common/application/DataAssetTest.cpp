/*
 * Checks that data assets load from JSON under a resource root, and that the data holder hands out
 * working copies while the loaded assets keep their values. The base fixture makes its own world
 * current and points that world's resources at a scratch folder. Tests write their JSON there
 * before the first lookup, because a holder, once loaded, is kept for that world. Opening another
 * world gives a fresh holder, but the data root has to be set again. The last two tests use a
 * plain world instead, for the shipped links and for analytics events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "analytics/AnalyticsLog.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/Application.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/application/GlobalLinksConfig.hpp"
#include "orvane/common/application/LinksProvider.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"
#include "orvane/common/services/EngineAnalytics.hpp"

namespace orvane::common {
namespace {

// Both accessors go through the same LoadInstance and differ only in path, so one type can show a
// good load and a failed one. The default speed of 1 differs from the 7 in the test's file, so
// reading 7 proves the file was applied.
class TuningHolder : public SingletonDataAsset<TuningHolder> {
 public:
  static TuningHolder* Instance() { return LoadInstance("Tuning/TuningHolder"); }
  static TuningHolder* Misplaced() { return LoadInstance("Tuning/Nowhere"); }
  int speed = 1;
  ENGINE_FIELDS(TuningHolder, speed)
};
ENGINE_TYPE(TuningHolder);

struct Tuning : engine::Asset {
  int speed = 0;
  ENGINE_FIELDS(Tuning, speed)
};
ENGINE_TYPE(Tuning);
// Registered with Tuning as its base, so a lookup for Tuning also finds a BossTuning and the
// inherited speed is read from the JSON beside rage.
struct BossTuning : Tuning {
  int rage = 0;
  ENGINE_FIELDS_WITH_BASE(BossTuning, Tuning, rage)
};
ENGINE_TYPE(BossTuning);
struct SaveTemplate : engine::Asset {
  int gems = 0;
  ENGINE_FIELDS(SaveTemplate, gems)
};
ENGINE_TYPE(SaveTemplate);

// A world whose resources come from a scratch folder.
class DataAssetTest : public ::testing::Test {
 protected:
  // The folder carries the running test's name, so tests running side by side do not share files.
  // Two tests with the same name in different suites on this fixture would collide. Clearing it
  // first removes what an aborted run left behind.
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("orv-common-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    // The data root belongs to the current world's resources, so scope_ must already be in force.
    // It is, since members are constructed before SetUp runs.
    engine::Resources::Current().SetDataRoot(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Takes a resource path without root or extension: "T/Slow" becomes Resources/T/Slow.json below
  // root_.
  void Write(const std::string& path, const std::string& json) {
    const auto file = root_ / "Resources" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // load that follows.
    std::ofstream(file) << json;
  }
  // Declared before scope_, which refers to it. Destruction runs in reverse, so the scope ends
  // while the world still exists.
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  std::filesystem::path root_;
};

TEST_F(DataAssetTest, LoadsOnceByItsPathAndLogsEveryFailedLoad) {
  Write("Tuning/TuningHolder", R"({"speed": 7})");
  TuningHolder* first = TuningHolder::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->speed, 7);
  EXPECT_EQ(TuningHolder::Instance(), first);
  EXPECT_FALSE(log_.Contains(logging::Level::Error, "not found at path"));

  // A second world has not loaded a TuningHolder yet, so the bad path is really tried rather than
  // answered by the instance found above.
  engine::World other;
  engine::World::Scope s(other);
  engine::Resources::Current().SetDataRoot(root_);
  EXPECT_EQ(TuningHolder::Misplaced(), nullptr);
  // A failed load is not remembered: the second call tries again and logs again, which is why the
  // count below is 2.
  EXPECT_EQ(TuningHolder::Misplaced(), nullptr);
  EXPECT_EQ(
      log_.Count(
          logging::Level::Error,
          "Asset: TuningHolder not found at path: Tuning/Nowhere. Create one or change a path in proper "
          "script."),
      2u);
}

TEST_F(DataAssetTest, HolderHandsOutWorkingCopiesOfItsConfigs) {
  // The second config names an asset that is never written. The holder must still load and serve
  // the other entries.
  Write("DataModule/CommonDataHolder",
        R"({"configs": [{"scriptableObject": "Configs/Links", "objectKey": "links", "parsable": true},
                        {"scriptableObject": "Configs/Missing", "objectKey": "missing"}],
            "save": {"scriptableObject": "Saves/Common", "objectKey": "common", "parsable": true}})");
  Write("Configs/Links", R"({"$type": "GlobalLinksConfig", "facebookAppID": "42", "twitterPageLink": "t"})");
  Write("Saves/Common",
        R"({"$type": "CommonSaveHolder", "saveCreationTime": {"millisecondsSince1970": 5, "timeZone": 2}})");
  CommonDataHolder* holder = CommonDataHolder::Instance();
  ASSERT_NE(holder, nullptr);
  GlobalLinksConfig* links = holder->GetConfig<GlobalLinksConfig>();
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->FacebookAppID(), "42");
  // This changes the holder's working copy. Loading the asset again still gives "42", while the
  // link check further down sees "changed", so LinksProvider reads the same copy.
  links->SetFacebookAppID("changed");
  const auto shipped = engine::Resources::Load<GlobalLinksConfig>("Configs/Links");
  EXPECT_EQ(shipped->FacebookAppID(), "42");  // the shipped asset is untouched
  EXPECT_EQ(holder->GetConfig<GlobalLinksConfig>(), links);
  // Configs and the save are separate lookups: a type present only as the save is not found among
  // the configs, nor the other way round.
  EXPECT_EQ(holder->GetConfig<CommonSaveHolder>(), nullptr);
  ASSERT_NE(holder->GetSave<CommonSaveHolder>(), nullptr);
  EXPECT_EQ(holder->GetSave<CommonSaveHolder>()->saveCreationTime, SerializedDateTime(5, 2.0f));
  EXPECT_EQ(holder->GetSave<GlobalLinksConfig>(), nullptr);

  EXPECT_EQ(LinksProvider::SocialAppPageLink(), "https://fb.com/changed");
  EXPECT_EQ(LinksProvider::TwitterLink(), "t");
  engine::Application::Current().identifier = "com.example.other";
  // The config sets no store override yet, so the link is built from the application's identifier
  // at the time of the call.
  EXPECT_EQ(LinksProvider::StorePageLink(),
            "https://play.google.com/store/apps/details?id=com.example.other");
  // An override on the working copy wins over the built address from the next call on; nothing has
  // to be reloaded.
  links->SetAppLinkOverrideAndroid("https://override");
  EXPECT_EQ(LinksProvider::StorePageLink(), "https://override");
}

TEST_F(DataAssetTest, LinksAreEmptyWithoutAConfig) {
  // The scratch folder is empty here, so there is no config to read. The provider then logs an
  // error and returns an empty string instead of failing.
  EXPECT_EQ(LinksProvider::MoreGamesLink(), "");
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "No GlobalLinksConfig"));
}

// The data holder of a scratch folder: two configs of one type, a derived
// one, a missing one, a split test and a save template.
class CommonDataHolderTest : public DataAssetTest {
 protected:
  void SetUp() override {
    // The base must go first: it sets root_, which Write needs, and clears the folder, which would
    // otherwise delete these files.
    DataAssetTest::SetUp();
    // Speeds 1, 2 and 3 and 50 gems all differ from the defaults of 0, so a value read back tells
    // which file it came from.
    Write("T/Slow", R"({"$type": "Tuning", "speed": 1})");
    Write("T/Fast", R"({"$type": "Tuning", "speed": 2})");
    Write("T/Boss", R"({"$type": "BossTuning", "speed": 3, "rage": 9})");
    Write("T/Save", R"({"$type": "SaveTemplate", "gems": 50})");
    // "fast" leaves out parsable and counts as not parsable. T/Fast also appears as a split test,
    // to show that both lists copy it separately.
    Write("DataModule/CommonDataHolder", R"({
      "configs": [{"scriptableObject": "T/Slow", "objectKey": "slow", "parsable": true},
                  {"scriptableObject": "T/Fast", "objectKey": "fast"},
                  {"scriptableObject": "T/Missing", "objectKey": "missing", "parsable": true},
                  {"scriptableObject": "T/Boss", "objectKey": "boss", "parsable": true}],
      "abTests": [{"scriptableObject": "T/Fast", "objectKey": "test", "parsable": false}],
      "save": {"scriptableObject": "T/Save", "objectKey": "save"}})");
  }
  std::shared_ptr<Tuning> Authored(const char* path) { return engine::Resources::Load<Tuning>(path); }
};

TEST_F(CommonDataHolderTest, TypedLookupsTakeCopiesInAuthoringOrder) {
  CommonDataHolder* holder = CommonDataHolder::Instance();
  ASSERT_NE(holder, nullptr);
  Tuning* first = holder->GetConfig<Tuning>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->speed, 1) << "two of one type: the first one authored";
  EXPECT_NE(first, Authored("T/Slow").get()) << "a copy, not the authored asset";
  const std::vector<Tuning*> all = holder->GetConfigs<Tuning>();
  ASSERT_EQ(all.size(), 3u) << "the derived type counts, the missing one does not";
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(all[1]->speed, 2);
  // Asking for the base or for the derived type reaches the same copy, not one copy for each type
  // asked.
  EXPECT_EQ(all[2], holder->GetConfig<BossTuning>());
  EXPECT_EQ(holder->GetConfig<SaveTemplate>(), nullptr);

  // Parsable or not, the entries share their copies; a missing asset keeps its entry.
  const std::vector<ScriptableData>& entries = holder->GetConfigs(false);
  // The filter looks at the flag and not at whether the asset was found: slow, missing and boss
  // remain, so parsable[2] matches entries[3].
  const std::vector<ScriptableData>& parsable = holder->GetConfigs(true);
  ASSERT_EQ(entries.size(), 4u);
  ASSERT_EQ(parsable.size(), 3u);
  EXPECT_EQ(entries[2].Asset(), nullptr);
  EXPECT_EQ(parsable[0].Asset(), entries[0].Asset());
  EXPECT_EQ(parsable[2].Asset(), entries[3].Asset());
  EXPECT_EQ(parsable[2].objectKey, "boss");
  EXPECT_EQ(&holder->GetConfigs(true), &parsable) << "the holder's own list";
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "T/Missing"));

  // Split tests are copied apart from the configs, even of the same asset.
  ASSERT_EQ(holder->GetABTests<Tuning>().size(), 1u);
  EXPECT_NE(holder->GetABTests<Tuning>()[0], all[1]);
  // The only split test is flagged false, so nothing is left after filtering.
  EXPECT_TRUE(holder->GetABTests(true).empty());

  // From here three values are told apart: the working copy at 40, the authored asset still at 1,
  // and the copy in a new world, made from the asset and therefore 1 again.
  first->speed = 40;
  EXPECT_EQ(Authored("T/Slow")->speed, 1) << "the authored asset never changes";
  EXPECT_EQ(holder->GetConfig<Tuning>()->speed, 40);
  engine::World next;
  engine::World::Scope nextScope(next);
  engine::Resources::Current().SetDataRoot(root_);
  EXPECT_EQ(CommonDataHolder::Instance()->GetConfig<Tuning>()->speed, 1) << "a new run starts afresh";
}

TEST_F(CommonDataHolderTest, RecreatingTheSaveDestroysTheOldCopy) {
  CommonDataHolder* holder = CommonDataHolder::Instance();
  // Held weakly on purpose. A shared_ptr kept in the test would keep the old copy alive, and the
  // expiry check below could not pass.
  std::weak_ptr<SaveTemplate> kept = holder->GetSave<SaveTemplate>();
  ASSERT_FALSE(kept.expired());
  kept.lock()->gems = 7;
  EXPECT_EQ(holder->GetSave().Asset(), kept.lock().get());
  EXPECT_EQ(holder->GetSave<Tuning>(), nullptr);

  // Drops the copy holding 7 gems and makes a new one from the template, which brings back 50.
  holder->RecreateSaveInstance();
  EXPECT_TRUE(kept.expired()) << "whoever kept the old copy sees it gone";
  ASSERT_NE(holder->GetSave<SaveTemplate>(), nullptr);
  EXPECT_EQ(holder->GetSave<SaveTemplate>()->gems, 50) << "the template's values";
  EXPECT_EQ(engine::Resources::Load<SaveTemplate>("T/Save")->gems, 50);
}

TEST_F(CommonDataHolderTest, TheSaveTemplateIsSetOnlyBeforeTheFirstFrame) {
  CommonDataHolder* holder = CommonDataHolder::Instance();
  // Looking up a config first makes the working copies exist, so the SetSave below replaces the
  // template of a holder already in use.
  Tuning* config = holder->GetConfig<Tuning>();
  auto other = std::make_shared<SaveTemplate>();
  other->gems = 3;
  holder->SetSave(other, "other");
  // SetSave puts the holder back to uninitialized. The next lookup makes the copies again on
  // demand, which is how 3 gems appear without an explicit call.
  EXPECT_FALSE(holder->Initialized());
  EXPECT_EQ(holder->GetSave<SaveTemplate>()->gems, 3) << "a copy of the new template";
  EXPECT_EQ(config->speed, 1) << "an earlier copy stays alive for whoever holds it";

  SaveTemplate* save = holder->GetSave<SaveTemplate>().get();
  // One step ends the time in which the template may change. The later SetSave logs an error and
  // leaves the key, the copy and the initialized state as they were.
  world_.Step(0.02f);
  holder->SetSave(std::make_shared<SaveTemplate>(), "late");
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Adding data at runtime is not allowed."));
  EXPECT_EQ(holder->save.objectKey, "other");
  EXPECT_EQ(holder->GetSave<SaveTemplate>().get(), save);
  EXPECT_TRUE(holder->Initialized());
}

TEST(ShippedData, HolderListsTheLinksConfig) {
  engine::World world;
  // No scratch root is set, so this test depends on the default data root reaching the shipped
  // assets.
  engine::World::Scope scope(world);
  EXPECT_NE(LinksProvider::PrivacyPolicyLink(), "");
}

TEST(EngineAnalytics, ForwardsEventsAndTheTransactionsProof) {
  engine::World world;
  engine::World::Scope scope(world);
  analytics::AnalyticsLogDef def;
  // Nothing is written to disk; the test reads the events back through Lines.
  def.writeFiles = false;
  world.EmplaceService<analytics::AnalyticsLog>(def);
  EXPECT_TRUE(EngineAnalytics::SendCustomEvent("levelUp", {{"level", std::int64_t{3}}}));
  EXPECT_TRUE(EngineAnalytics::SendTransaction("gems_100", analytics::Decimal::FromFloat(0.99f), "USD",
                                               "RECEIPT-1", "SIGNATURE-1"));
  const auto& lines = analytics::AnalyticsLog::Get().Lines(analytics::Stream::Events);
  // One line for each call, in call order, so index 1 is the transaction and must carry the
  // receipt and signature as JSON members.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("levelUp"), std::string::npos);
  EXPECT_NE(lines[1].find("gems_100"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("receipt":"RECEIPT-1")"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("signature":"SIGNATURE-1")"), std::string::npos);
}

}  // namespace
}  // namespace orvane::common
