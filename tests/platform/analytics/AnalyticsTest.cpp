/*
 * Sends events through the three analytics front ends and checks the JSON lines they leave in one
 * AnalyticsLog, which keeps a separate stream for each. The log is a service of the current world,
 * so it must be in place before a front end is used. Lines can be read from memory at once, but
 * they reach the files later: at the end of a frame, on Flush(), or when the world is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analytics/AnalyticsLog.hpp"
#include "analytics/EventAnalytics.hpp"
#include "analytics/GameAnalytics.hpp"
#include "analytics/WebAnalytics.hpp"

namespace {

using analytics::Stream;

// A file that is missing gives an empty list, so the callers' size check fails instead of the read
// throwing.
std::vector<std::string> ReadLines(const std::filesystem::path& p) {
  std::vector<std::string> lines;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("analytics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The log appends to files it finds, so leftovers of an earlier run would add lines. The
    // test's name in the path keeps tests out of each other's folders.
    std::filesystem::remove_all(folder_);
    world_.EmplaceService<analytics::AnalyticsLog>(analytics::AnalyticsLogDef{folder_});
  }
  ~AnalyticsTest() override { std::filesystem::remove_all(folder_); }

  // The line without the frame and time stamps, which tests do not pin.
  std::string Unstamped(Stream s, std::size_t i) {
    // ordered_json keeps the keys as they were written, so comparing the dumped text also pins
    // their order. A plain json object would sort them and hide a change. The index must exist, as
    // at() throws otherwise.
    auto j = nlohmann::ordered_json::parse(Log().Lines(s).at(i));
    EXPECT_TRUE(j.contains("frame"));
    j.erase("frame");
    j.erase("time");
    return j.dump();
  }
  analytics::AnalyticsLog& Log() { return world_.Service<analytics::AnalyticsLog>(); }

  std::filesystem::path folder_;
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(AnalyticsTest, GameAnalyticsEventsAreWrittenAsOneJsonLineEach) {
  auto& ga = analytics::GameAnalytics::Get();
  ga.StartTracking();
  // Setting the dimension writes no line of its own; it marks later events until nullopt clears
  // it. That is why ten calls give eight lines and just the first design event carries custom01.
  ga.SetCustomDimension01("Quality2");
  ga.DesignEvent("FTUE:Step1:Quality2", 12.0f);
  ga.SetCustomDimension01(std::nullopt);
  ga.DesignEvent("ABTestAuthed:test:3:p");
  ga.ProgressionEvent(analytics::ProgressionStatus::Complete, "LevelUp", "Level07", {}, 5);
  ga.ResourceEvent(analytics::ResourceFlow::Sink, "gems", 40.0f, "Skill", "fireball");
  ga.BusinessEvent("USD", 100, "IAP", "gems_1", "MenuShop");
  ga.ErrorEvent(analytics::ErrorSeverity::Warning, "cloud \"save\" failed");
  // An id with an empty part is still written, with an "invalid" note, rather than dropped.
  ga.DesignEvent("a::b");
  const char* expected[] = {
      R"({"service":"game","type":"start"})",
      R"({"service":"game","type":"design","eventId":"FTUE:Step1:Quality2","value":12.0,"custom01":"Quality2"})",
      R"({"service":"game","type":"design","eventId":"ABTestAuthed:test:3:p"})",
      R"({"service":"game","type":"progression","status":"Complete","progression01":"LevelUp","progression02":"Level07","score":5})",
      R"({"service":"game","type":"resource","flowType":"Sink","currency":"gems","amount":40.0,"itemType":"Skill","itemId":"fireball"})",
      R"({"service":"game","type":"business","currency":"USD","amount":100,"itemType":"IAP","itemId":"gems_1","cartType":"MenuShop"})",
      R"({"service":"game","type":"error","severity":"Warning","message":"cloud \"save\" failed"})",
      R"({"service":"game","type":"design","eventId":"a::b","invalid":"empty part in event id"})",
  };
  // Stops here on a wrong count, so the loop does not index past the end of the stream.
  ASSERT_EQ(Log().Lines(Stream::Game).size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(Unstamped(Stream::Game, i), expected[i]);
}

TEST_F(AnalyticsTest, WebAndEventAnalyticsHitsAsWritten) {
  auto& webHits = analytics::WebAnalytics::Get();
  // The dimensions are given as 3, 1 and expected as 1, 3, so the output is ordered by index. The
  // value 0 is written because it was set, while the missing label leaves no key.
  analytics::EventHit hit{"FTUE", "Step1", std::nullopt, 0, "MenuScene", {{3, "p"}, {1, "Quality2"}}};
  EXPECT_TRUE(webHits.LogEvent(hit));
  EXPECT_TRUE(webHits.LogTransaction({"gems_1", "MenuShop", 0.99, {}, {}, "USD", {}}));
  EXPECT_FALSE(webHits.LogEvent({"", "x"}));                             // refused: no category
  EXPECT_FALSE(webHits.LogEvent({"c", "a", {}, {}, {}, {{0, "bad"}}}));  // refused: index 0

  auto& events = analytics::EventAnalytics::Get();
  events.CustomEvent("ABTestAuthed", {{"ID", std::string("test")}, {"Variant", std::string("p")}});
  events.CustomEvent("SocialClicks", {{"IsFirst", true}, {"Count", std::int64_t{2}}});
  events.Transaction("gems_1", analytics::Decimal::FromFloat(0.99f), "USD");

  // Four web calls but two lines: a refused hit returns false and leaves nothing in the log.
  ASSERT_EQ(Log().Lines(Stream::Web).size(), 2u);
  EXPECT_EQ(
      Unstamped(Stream::Web, 0),
      R"({"service":"web","type":"event","category":"FTUE","action":"Step1","value":0,"screenName":"MenuScene","customDimensions":{"1":"Quality2","3":"p"}})");
  EXPECT_EQ(
      Unstamped(Stream::Web, 1),
      R"({"service":"web","type":"transaction","transactionId":"gems_1","affiliation":"MenuShop","revenue":0.99,"currencyCode":"USD"})");
  ASSERT_EQ(Log().Lines(Stream::Events).size(), 3u);
  EXPECT_EQ(
      Unstamped(Stream::Events, 0),
      R"({"service":"events","type":"custom","name":"ABTestAuthed","parameters":{"ID":"test","Variant":"p"}})");
  EXPECT_EQ(
      Unstamped(Stream::Events, 1),
      R"({"service":"events","type":"custom","name":"SocialClicks","parameters":{"IsFirst":true,"Count":2}})");
  EXPECT_EQ(
      Unstamped(Stream::Events, 2),
      R"({"service":"events","type":"transaction","productId":"gems_1","amount":"0.99","currency":"USD"})");
}

// Covers two ways to the file: "a:b" goes with the batch at the end of the frame, "c" is still
// waiting when Flush() is called. Whole lines are compared, stamps included. StartTracking() is
// left out on purpose of the check for beforeStart, and the one step puts "c" in frame 1.
TEST_F(AnalyticsTest, FilesReceiveTheSameLinesAfterTheFrameEnds) {
  analytics::GameAnalytics::Get().DesignEvent("a:b");
  world_.Step(0.016f);  // the frame's batch goes to the writer at its end
  analytics::GameAnalytics::Get().DesignEvent("c");
  Log().Flush();
  const auto lines = ReadLines(Log().FilePath(Stream::Game));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], Log().Lines(Stream::Game)[0]);
  EXPECT_EQ(lines[1], Log().Lines(Stream::Game)[1]);
  EXPECT_NE(lines[0].find("\"beforeStart\":true"), std::string::npos);
  EXPECT_NE(lines[1].find("\"frame\":1"), std::string::npos);
}

TEST(AnalyticsLogFile, LaterRunsAppendAndPendingLinesAreWrittenOnShutdown) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "analytics_append";
  std::filesystem::remove_all(folder);
  for (int run = 0; run < 2; ++run) {
    // Declared before the scope and the log's use, so at the closing brace the scope ends first
    // and then the world, whose end writes the pending line. Both worlds are gone before the file
    // is read.
    engine::World w;
    engine::World::Scope s(w);
    w.EmplaceService<analytics::AnalyticsLog>(analytics::AnalyticsLogDef{folder});
    analytics::EventAnalytics::Get().CustomEvent("run" + std::to_string(run));
  }  // never stepped: the world's end writes the queue
  const auto lines = ReadLines(folder / "event_analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("run0"), std::string::npos);
  EXPECT_NE(lines[1].find("run1"), std::string::npos);
  std::filesystem::remove_all(folder);
}

// A float price is slightly off: 0.99f is about 0.99000001 and 19.99f about 19.9899998. Rounding
// to seven digits gives back 0.99 and 19.99, and trailing zeros go, so 4.0 becomes "4". 1234567
// just fits, and 1e30, too large to convert, gives "0" rather than an error.
TEST(Decimal, FloatPricesConvertToSevenSignificantDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.99f, "0.99"},   {0.995f, "0.995"},       {19.99f, "19.99"}, {4.0f, "4"},  {-2.5f, "-2.5"},
      {0.001f, "0.001"}, {1234567.0f, "1234567"}, {0.0f, "0"},       {1e30f, "0"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(analytics::Decimal::FromFloat(value).ToString(), text) << value;
}

}  // namespace
