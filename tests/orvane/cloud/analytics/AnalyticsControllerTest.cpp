// The dispatcher's custom dimensions and what the web hits carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/AnalyticsLog.hpp"
#include "analytics/GameAnalytics.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/cloud/analytics/SocialAnalyticsController.hpp"
#include "orvane/cloud/analytics/WebAnalyticsSender.hpp"
#include "orvane/cloud/splittests/ABTestSetup.hpp"
#include "orvane/cloud/splittests/ABtest.hpp"
#include "orvane/common/services/AppliedABTests.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"

namespace orvane::cloud {
namespace {

using analytics::Stream;
using nlohmann::json;

// Runs the dispatcher in a world of its own and reads back what it wrote to the log, one stream
// each for Events, Game and Web. Segmentation by quality is on here with game index 1 and web
// index 7, so a build ends with a Quality dimension unless a test switches it off.
class AnalyticsControllerTest : public ::testing::Test {
 protected:
  AnalyticsControllerTest() {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "analytics_controller";
    // The tests share this folder name, and they compare exact line counts, so nothing an earlier
    // test or run left there may remain.
    std::filesystem::remove_all(folder);
    // The log service has to be in the world before the controller is added, because creating the
    // controller already sends a line.
    log_ = &world_.EmplaceService<analytics::AnalyticsLog>(analytics::AnalyticsLogDef{folder, false});
    controller_ = engine::Object::Create("Analytics")->AddComponent<AnalyticsController>();
    segmentation_ = common::CommonDataHolder::Instance()->GetConfig<QualitySegmentationSettings>();
    segmentation_->SegmentByQuality = true;
    segmentation_->GameAnalyticsIndex = 1;
    segmentation_->GoogleAnalyticsIndex = 7;
  }

  // The stream's lines as objects, without the envelope and without the game
  // analytics package's session start, which the dispatcher's creation sends.
  std::vector<json> Lines(Stream stream) const {
    std::vector<json> lines;
    for (const std::string& line : log_->Lines(stream)) {
      json j = json::parse(line);
      // Without this skip the Game stream would hold one extra line and the indexed checks would
      // shift by one. On a non-const object `[]` also inserts a null "type" where there is none,
      // so compare single members of these objects, not whole lines.
      if (j["type"] == "start") continue;
      for (const char* key : {"service", "frame", "time"}) j.erase(key);
      lines.push_back(std::move(j));
    }
    return lines;
  }

  // Takes the web index first and the game index second: Test("A", 3, 2) is web dimension 3 and
  // game dimension 2. The fixture owns the test; the returned pointer stays valid when `tests_`
  // grows, since only the unique_ptrs move.
  ABtest* Test(std::string id, int webIndex, int gameIndex) {
    auto& test = tests_.emplace_back(std::make_unique<ABtest>());
    test->id = std::move(id);
    test->analyticsDimension = webIndex;
    test->gameAnalyticsDimension = gameIndex;
    return test.get();
  }
  static common::AppliedABTest Applied(std::string id, std::string variant) {
    common::AppliedABTest applied;
    applied.Id = std::move(id);
    applied.AppliedVariant = std::move(variant);
    return applied;
  }
  // Call it only after a build: Dimensions() is null until then and is dereferenced here
  // unchecked.
  std::vector<std::string> DimensionIds() const {
    std::vector<std::string> ids;
    for (const AnalyticsDimension& d : *controller_->Dimensions()) ids.push_back(d.id + "=" + d.variant);
    return ids;
  }

  // Declared before its scope, so the scope is entered before the constructor body creates objects
  // and is left again before the world is destroyed.
  engine::World world_;
  engine::World::Scope scope_{world_};
  analytics::AnalyticsLog* log_ = nullptr;
  AnalyticsController* controller_ = nullptr;
  QualitySegmentationSettings* segmentation_ = nullptr;
  std::vector<std::unique_ptr<ABtest>> tests_;
};

TEST_F(AnalyticsControllerTest, DimensionsFollowTheAppliedTestsAndEndWithTheQuality) {
  engine::QualitySettings::Current().SetLevel(2);
  // A and C share game index 2 on purpose, to show which of them ends up in the slot. Of the
  // applied tests below, B is dropped for its variant "none" and "unknown" because the setup has
  // no such test.
  ABTestSetup setup({Test("A", 3, 2), Test("B", 4, 3), Test("C", 5, 2)});
  common::AppliedABTests applied;
  applied.AppliedTests = {Applied("A", "p"), Applied("B", "none"), Applied("C", "q"),
                          Applied("unknown", "r")};
  EXPECT_EQ(controller_->Dimensions(), nullptr) << "absent until the first build";

  controller_->BuildDimensions(&applied, &setup);
  EXPECT_EQ(DimensionIds(), (std::vector<std::string>{"A=p", "C=q", "Quality=Quality2"}));
  const analytics::GameAnalytics& game = analytics::GameAnalytics::Get();
  EXPECT_EQ(game.CustomDimension(1), "Quality2");
  EXPECT_EQ(game.CustomDimension(2), "q") << "a later dimension of the same number wins";
  EXPECT_EQ(game.CustomDimension(3), std::nullopt);

  // One event is sent per dimension kept, in list order, so index 2 is the Quality dimension that
  // was appended last.
  const std::vector<json> events = Lines(Stream::Events);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["name"], "ABTestAuthed");
  EXPECT_EQ(events[0]["parameters"], json::parse(R"({"ID":"A","Variant":"p"})"));
  EXPECT_EQ(events[2]["parameters"], json::parse(R"({"ID":"Quality","Variant":"Quality2"})"));
  const std::vector<json> design = Lines(Stream::Game);
  ASSERT_EQ(design.size(), 3u);
  // The number inside the event id is the web index, not the game index: 3 for A, although its
  // game index is 2, and 7 for Quality.
  EXPECT_EQ(design[0]["eventId"], "ABTestAuthed:A:3:p");
  EXPECT_EQ(design[2]["eventId"], "ABTestAuthed:Quality:7:Quality2");

  // A rebuild starts from nothing: the quality dimension is there once.
  controller_->BuildDimensions(&applied, &setup);
  EXPECT_EQ(DimensionIds(), (std::vector<std::string>{"A=p", "C=q", "Quality=Quality2"}));
  // The list is replaced but the reports are sent again: three from the first build and three from
  // the second.
  EXPECT_EQ(Lines(Stream::Events).size(), 6u);
}

TEST_F(AnalyticsControllerTest, WithoutSegmentationEveryGameDimensionIsStillSet) {
  segmentation_->SegmentByQuality = false;
  // Slot 1 gets a stale value first, so the loop below proves that a build clears slots no
  // dimension claims, rather than finding them never set.
  analytics::GameAnalytics::Get().SetCustomDimension01(std::string("old"));
  // Game indices 0 and 4 lie just outside the slots 1 to 3, so neither test may touch one.
  ABTestSetup setup({Test("A", 3, 0), Test("D", 6, 4)});
  common::AppliedABTests applied;
  applied.AppliedTests = {Applied("A", "p"), Applied("D", "s")};
  controller_->BuildDimensions(&applied, &setup);
  EXPECT_EQ(DimensionIds(), (std::vector<std::string>{"A=p", "D=s"}));
  for (int number = 1; number <= 3; ++number)
    EXPECT_EQ(analytics::GameAnalytics::Get().CustomDimension(number), std::nullopt) << number;

  // Game indices 0 and 4 still reach the web hits and the reports.
  controller_->SendEventHit("c", "a", "", -1);
  const std::vector<json> web = Lines(Stream::Web);
  ASSERT_EQ(web.size(), 1u);
  EXPECT_EQ(web[0]["customDimensions"], json::parse(R"({"3":"p","6":"s"})"));
  // Both lines come from the build, one per dimension; the hit sent above adds nothing to this
  // stream.
  EXPECT_EQ(Lines(Stream::Events).size(), 2u);

  // Missing inputs leave no test dimensions.
  controller_->BuildDimensions(nullptr, &setup);
  // A build without applied tests leaves an empty list, not a null one; with segmentation off
  // there is no Quality entry either.
  EXPECT_TRUE(controller_->Dimensions()->empty());
}

TEST_F(AnalyticsControllerTest, ATestWithoutAWebIndexIsLeftOffTheHitsNotTheHitOff) {
  logging::Capture log;
  // Probes both edges of the accepted web range: 0 and 201 are rejected with a log line, 200 is
  // still accepted.
  ABTestSetup setup({Test("A", 0, 2), Test("B", 201, 0), Test("C", 200, 0)});
  common::AppliedABTests applied;
  applied.AppliedTests = {Applied("A", "p"), Applied("B", "q"), Applied("C", "r")};
  controller_->BuildDimensions(&applied, &setup);
  EXPECT_TRUE(log.Contains("Split test A has no web analytics dimension index"));
  EXPECT_TRUE(log.Contains("Split test B has no web analytics dimension index"));
  EXPECT_FALSE(log.Contains("Split test C"));

  controller_->SendEventHit("c", "a", "l", 0);
  controller_->SendTransaction("gems1", "ShopMenu", 4.99f);
  const std::vector<json> web = Lines(Stream::Web);
  ASSERT_EQ(web.size(), 2u);
  const std::string quality = "Quality" + std::to_string(engine::QualitySettings::Current().Level());
  // Only C and the quality dimension remain, under their web indices 200 and 7. The level is read
  // from the settings because this test does not set one.
  EXPECT_EQ(web[0]["customDimensions"], (json{{"200", "r"}, {"7", quality}}));
  EXPECT_EQ(web[1]["customDimensions"], web[0]["customDimensions"]);
}

TEST_F(AnalyticsControllerTest, HitsOmitOnlyAnEmptyLabelAndTheNoneValue) {
  struct Case {
    const char* label;
    int value;
    bool hasLabel, hasValue;
  };
  // Calls the static sender directly with no dimension list, so nothing the dispatcher adds can
  // appear in these three hits.
  for (const Case& c : {Case{"", -1, false, false}, Case{"l", 0, true, true}, Case{"", 5, false, true}})
    WebAnalyticsSender::SendEvent(nullptr, "cat", "act", c.label, c.value, false);
  const std::vector<json> web = Lines(Stream::Web);
  ASSERT_EQ(web.size(), 3u);
  EXPECT_FALSE(web[0].contains("label"));
  EXPECT_FALSE(web[0].contains("value"));
  EXPECT_EQ(web[1]["value"], 0) << "only -1 means none";
  EXPECT_EQ(web[1]["label"], "l");
  EXPECT_EQ(web[2]["value"], 5);
  for (const json& hit : web) {
    EXPECT_FALSE(hit.contains("customDimensions")) << "an absent list carries none";
    EXPECT_FALSE(hit.contains("screenName"));
  }

  controller_->SendEventHit("cat", "act", "", -1);
  EXPECT_TRUE(Lines(Stream::Web).back().contains("screenName")) << "the dispatcher names the screen";
}

TEST_F(AnalyticsControllerTest, TransactionsReachAllThreeServices) {
  controller_->SendTransaction("gems2", "ShopMenu", 4.99f);
  // Goes straight to the web sender, which is why the Web stream gets two lines while Events and
  // Game get one each.
  WebAnalyticsSender::SendTransaction(nullptr, "free", "", 0.0f);
  const std::vector<json> web = Lines(Stream::Web);
  ASSERT_EQ(web.size(), 2u);
  EXPECT_EQ(web[0]["transactionId"], "gems2");
  EXPECT_EQ(web[0]["affiliation"], "ShopMenu");
  EXPECT_EQ(web[0]["currencyCode"], "USD");
  // The price travels as a float, and 4.99f is about 4.98999977, so an exact comparison with 4.99
  // would fail.
  EXPECT_NEAR(web[0]["revenue"].get<double>(), 4.99, 1e-5);
  EXPECT_FALSE(web[1].contains("revenue")) << "a price of 0 carries no revenue";
  EXPECT_FALSE(web[1].contains("affiliation"));
  const std::vector<json> events = Lines(Stream::Events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["type"], "transaction");
  EXPECT_EQ(events[0]["currency"], "USD");
  const std::vector<json> game = Lines(Stream::Game);
  ASSERT_EQ(game.size(), 1u);
  EXPECT_TRUE(analytics::GameAnalytics::Get().Tracking()) << "the dispatcher starts the package's session";
  EXPECT_FALSE(game[0].contains("beforeStart"));
  EXPECT_EQ(game[0]["type"], "business");
  // The amount is in hundredths and has to be rounded: 4.99f * 100 is slightly below 499, and
  // cutting off the fraction would give 498.
  EXPECT_EQ(game[0]["amount"], 499);
  EXPECT_EQ(game[0]["cartType"], "ShopMenu");
}

TEST_F(AnalyticsControllerTest, TheFirstPressOfEachSocialButtonIsReportedAsFirst) {
  // Whether a press is the first is remembered in the saved statistics, so they are emptied before
  // the buttons are pressed.
  common::CommonSaveManager::Instance()->SaveHolder()->GameStatistics().OuterStatisticsHolders.clear();
  auto* social = controller_->GetObject().AddComponent<SocialAnalyticsController>();
  social->OnPrivacePressed();
  social->OnPrivacePressed();
  social->OnTwitterPressed();
  std::vector<std::string> hits;
  for (const json& hit : Lines(Stream::Web))
    hits.push_back(hit["category"].get<std::string>() + ":" + hit["action"].get<std::string>());
  // A first press sends two web hits, SocialFirst and then SocialClicks, and a later one only
  // SocialClicks. Three presses with two firsts therefore make five hits, while Events and Game
  // get one line per press.
  EXPECT_EQ(hits,
            (std::vector<std::string>{"SocialFirst:Privacy", "SocialClicks:Privacy", "SocialClicks:Privacy",
                                      "SocialFirst:Twitter", "SocialClicks:Twitter"}));
  const std::vector<json> events = Lines(Stream::Events);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["parameters"]["IsFirst"], true);
  EXPECT_EQ(events[1]["parameters"]["IsFirst"], false);
  // The colon belongs to the parameter's name; a lookup of "Type" would not find it.
  EXPECT_TRUE(events[0]["parameters"].contains("Type:"));
  const std::vector<json> design = Lines(Stream::Game);
  ASSERT_EQ(design.size(), 3u);
  // `rfind(prefix, 0) == 0` tests for a prefix, which leaves the last part of the id unchecked.
  EXPECT_EQ(design[0]["eventId"].get<std::string>().rfind("SocialClicks:SocialFirst:Privacy:", 0), 0u);
  EXPECT_EQ(design[1]["eventId"].get<std::string>().rfind("SocialClicks:SocialNext:Privacy:", 0), 0u);
}

TEST(GenderLabelsTest, OnlyZeroAndOneHaveNames) {
  EXPECT_EQ(GenderLabels::GetLabel(0), "Male");
  EXPECT_EQ(GenderLabels::GetLabel(1), "Female");
  EXPECT_EQ(GenderLabels::GetLabel(2), "Unknown");
  EXPECT_EQ(GenderLabels::GetLabel(-1), "Unknown");
  // The constructor takes web index, variant, id and game index, an order that differs from the
  // printed one.
  EXPECT_EQ(AnalyticsDimension(3, "p", "A", 2).ToString(), "[ID:A,Variant:p,index:3,GA index:2]");
}

}  // namespace
}  // namespace orvane::cloud
