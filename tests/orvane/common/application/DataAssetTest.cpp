#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

class TuningHolder : public SingletonDataAsset<TuningHolder> {
 public:
  static TuningHolder* Instance() { return LoadInstance("Tuning/TuningHolder"); }
  static TuningHolder* Misplaced() { return LoadInstance("Tuning/Nowhere"); }
  int speed = 1;
  ENGINE_FIELDS(TuningHolder, speed)
};

// A world whose resources come from a scratch folder.
class DataAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("orv-common-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    engine::Resources::Current().SetDataRoot(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void Write(const std::string& path, const std::string& json) {
    const auto file = root_ / "Resources" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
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

  engine::World other;
  engine::World::Scope s(other);
  engine::Resources::Current().SetDataRoot(root_);
  EXPECT_EQ(TuningHolder::Misplaced(), nullptr);
  EXPECT_EQ(TuningHolder::Misplaced(), nullptr);
  EXPECT_EQ(
      log_.Count(
          logging::Level::Error,
          "Asset: TuningHolder not found at path: Tuning/Nowhere. Create one or change a path in proper "
          "script."),
      2u);
}

TEST_F(DataAssetTest, HolderHandsOutWorkingCopiesOfItsConfigs) {
  Write("DataModule/CommonDataHolder",
        R"({"configs": [{"scriptableObject": "Configs/Links", "objectKey": "links", "parsable": true},
                        {"scriptableObject": "Configs/Missing", "objectKey": "missing"}],
            "playerSave": {"scriptableObject": "Saves/Common", "objectKey": "common", "parsable": true}})");
  Write("Configs/Links", R"({"$type": "GlobalLinksConfig", "facebookAppID": "42", "twitterPageLink": "t"})");
  Write("Saves/Common",
        R"({"$type": "CommonSaveHolder", "saveCreationTime": {"millisecondsSince1970": 5, "timeZone": 2}})");
  CommonDataHolder* holder = CommonDataHolder::Instance();
  ASSERT_NE(holder, nullptr);
  GlobalLinksConfig* links = holder->GetConfig<GlobalLinksConfig>();
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->FacebookAppID(), "42");
  links->SetFacebookAppID("changed");
  const auto shipped = engine::Resources::Load<GlobalLinksConfig>("Configs/Links");
  EXPECT_EQ(shipped->FacebookAppID(), "42");  // the shipped asset is untouched
  EXPECT_EQ(holder->GetConfig<GlobalLinksConfig>(), links);
  EXPECT_EQ(holder->GetConfig<CommonSaveHolder>(), nullptr);
  ASSERT_NE(holder->GetSaveHolder<CommonSaveHolder>(), nullptr);
  EXPECT_EQ(holder->GetSaveHolder<CommonSaveHolder>()->saveCreationTime, SerializedDateTime(5, 2.0f));
  EXPECT_EQ(holder->GetSaveHolder<GlobalLinksConfig>(), nullptr);

  EXPECT_EQ(LinksProvider::GetFacebookAppLink(), "https://fb.com/changed");
  EXPECT_EQ(LinksProvider::GetTwitterPageLink(), "t");
  engine::Application::Current().identifier = "com.example.other";
  EXPECT_EQ(LinksProvider::GetAppStoreLink(),
            "https://play.google.com/store/apps/details?id=com.example.other");
  links->SetAppLinkOverrideAndroid("https://override");
  EXPECT_EQ(LinksProvider::GetAppStoreLink(), "https://override");
}

TEST_F(DataAssetTest, LinksAreEmptyWithoutAConfig) {
  EXPECT_EQ(LinksProvider::GetMoreGamesLink(), "");
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "No GlobalLinksConfig"));
}

TEST(ShippedData, HolderListsTheLinksConfig) {
  engine::World world;
  engine::World::Scope scope(world);
  EXPECT_NE(LinksProvider::GetPrivacyPolicyLink(), "");
}

TEST(EngineAnalytics, ForwardsEventsAndTheTransactionsProof) {
  engine::World world;
  engine::World::Scope scope(world);
  analytics::AnalyticsLogDef def;
  def.writeFiles = false;
  world.EmplaceService<analytics::AnalyticsLog>(def);
  EXPECT_TRUE(EngineAnalytics::SendCustomEvent("levelUp", {{"level", std::int64_t{3}}}));
  EXPECT_TRUE(EngineAnalytics::SendTransaction("gems_100", analytics::Decimal::FromFloat(0.99f), "USD",
                                               "RECEIPT-1", "SIGNATURE-1"));
  const auto& lines = analytics::AnalyticsLog::Get().Lines(analytics::Stream::Events);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("levelUp"), std::string::npos);
  EXPECT_NE(lines[1].find("gems_100"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("receipt":"RECEIPT-1")"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("signature":"SIGNATURE-1")"), std::string::npos);
}

}  // namespace
}  // namespace orvane::common
