/*
 * Exercises the logger by writing lines through the free logging functions and reading them back
 * from a capture. Those functions write to the logger that is current on the calling thread, which
 * the fixture's scope sets to a private one. Level and tag switches, formatting, nested scopes and
 * concurrent writers are all judged by the lines that reach the capture.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "log/CaptureSink.hpp"
#include "log/Log.hpp"
#include "log/Logger.hpp"

namespace {

// A private logger made current on this thread, with a capture on it, so
// tests never depend on the process logger's switches.
struct LogFixture : ::testing::Test {
  // The order of these members matters: scope and capture both refer to the logger, so it is built
  // before them and destroyed after them. The Trace threshold lets every level through unless a
  // test raises it.
  logging::Logger logger{logging::LoggerDef{.level = logging::Level::Trace, .console = false}};
  logging::Logger::Scope scope{logger};
  logging::Capture capture{logger};
};

using LoggerLevels = LogFixture;
TEST_F(LoggerLevels, LinesBelowTheLevelAreDropped) {
  struct Case {
    logging::Level threshold;
    logging::Level line;
    bool written;
  };
  // The cases cover a line below, at and above the threshold. Off stops even Critical, and Trace
  // lets its own level pass.
  const Case cases[] = {
      {logging::Level::Info, logging::Level::Debug, false},
      {logging::Level::Info, logging::Level::Info, true},
      {logging::Level::Info, logging::Level::Error, true},
      {logging::Level::Error, logging::Level::Warn, false},
      {logging::Level::Off, logging::Level::Critical, false},
      {logging::Level::Trace, logging::Level::Trace, true},
  };
  for (const Case& c : cases) {
    // Every case writes the same text, so a line left from the case before would spoil the count.
    capture.Clear();
    logger.SetLevel(c.threshold);
    // The level is given at run time through Log, so one loop can cover all the levels.
    logging::Log(c.line, "area", "line {}", 1);
    EXPECT_EQ(capture.Count("line 1"), c.written ? 1u : 0u)
        << logging::LevelName(c.line) << " at threshold " << logging::LevelName(c.threshold);
  }
}

TEST_F(LoggerLevels, CaptureKeepsLevelTagAndText) {
  logging::Warn("cloud", "Field: {} does not exist!", "A");
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, logging::Level::Warn);
  EXPECT_EQ(lines[0].tag, "cloud");
  EXPECT_EQ(lines[0].text, "Field: A does not exist!");
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "does not exist"));
  // The text matches but the level does not, which shows that Contains checks both.
  EXPECT_FALSE(capture.Contains(logging::Level::Error, "does not exist"));
}

TEST_F(LoggerLevels, LinesOfAnyLengthAreWrittenWhole) {
  // Short lines are formatted on the stack; a long one outgrows that room.
  for (const std::size_t length : {std::size_t{0}, std::size_t{499}, std::size_t{500}, std::size_t{4000}}) {
    // Cleared in each round so that exactly one line is expected and lines[0] belongs to this
    // length.
    capture.Clear();
    const std::string name(length, 'x');
    logging::Info("area", "[{}] {} and {:.2f}", name, length, 0.5);
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The expected text is built without the formatter. For length 0 it is "[] 0 and 0.50", and
    // for 4000 the tail after the name shows that nothing was cut off.
    EXPECT_EQ(lines[0].text, "[" + name + "] " + std::to_string(length) + " and 0.50");
  }
}

using LoggerTags = LogFixture;
TEST_F(LoggerTags, TagsSwitchOffAndOnAtRunTimeRegardlessOfCase) {
  logging::SetTagEnabled("cloud", false);
  logging::Info("cloud", "one");
  // The tag was switched off as "cloud", yet a line tagged "Cloud" is dropped as well, because
  // tags compare without regard to case.
  logging::Info("Cloud", "two");
  logging::Info("stats", "three");
  logging::Info("", "engine line");
  EXPECT_FALSE(capture.Contains("one"));
  EXPECT_FALSE(capture.Contains("two"));
  EXPECT_TRUE(capture.Contains("three"));
  EXPECT_TRUE(capture.Contains("engine line"));

  // Switched back on in a third spelling, which has to reach the same entry as "cloud".
  logging::SetTagEnabled("CLOUD", true);
  logging::Info("cloud", "four");
  EXPECT_TRUE(capture.Contains("four"));
  EXPECT_TRUE(logging::TagEnabled("cloud"));
}

TEST_F(LoggerTags, WithTagsOffByDefaultOnlyChosenAreasWrite) {
  logger.SetTagsOnByDefault(false);
  logger.SetTagEnabled("cloud", true);
  logging::Info("cloud", "cloud line");
  logging::Info("rooms", "rooms line");
  logging::Info("", "engine line");  // the engine's own log is never filtered by tag
  EXPECT_TRUE(capture.Contains("cloud line"));
  EXPECT_FALSE(capture.Contains("rooms line"));
  EXPECT_TRUE(capture.Contains("engine line"));
  // The reset forgets the choice made for "cloud" but keeps the default of off, so the next cloud
  // line is dropped.
  logger.ResetTags();
  logging::Info("cloud", "after reset");
  EXPECT_FALSE(capture.Contains("after reset"));
}

TEST_F(LogFixture, TraceIsWrittenOnlyInDevelopmentBuilds) {
  logging::Trace("ads", "CanShowInHouseAd{}", 2);
#ifdef ORV_DEVELOPMENT
  // The build flag decides the outcome here: the fixture's threshold is Trace in both builds, so
  // the level is not what drops the line.
  EXPECT_TRUE(logging::kTraceBuild);
  EXPECT_TRUE(capture.Contains(logging::Level::Trace, "CanShowInHouseAd2"));
#else
  EXPECT_FALSE(logging::kTraceBuild);
  EXPECT_FALSE(capture.Contains("CanShowInHouseAd2"));
#endif
}

TEST_F(LogFixture, ScopeRoutesLinesAwayFromTheOuterLogger) {
  logging::Logger inner{logging::LoggerDef{.console = false}};
  logging::Capture innerCapture{inner};
  {
    // While this scope lives, the inner logger is current on this thread; when the block ends, the
    // fixture's logger is current again, which the "outside" line shows.
    logging::Logger::Scope innerScope(inner);
    logging::Info("x", "inside");
  }
  logging::Info("x", "outside");
  EXPECT_TRUE(innerCapture.Contains("inside"));
  EXPECT_FALSE(innerCapture.Contains("outside"));
  EXPECT_FALSE(capture.Contains("inside"));
  EXPECT_TRUE(capture.Contains("outside"));
}

TEST_F(LogFixture, ManyThreadsWritingAndSwitchingLoseNoLine) {
  constexpr int kThreads = 6;
  constexpr int kLines = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      // The current logger belongs to a thread, so the scope made by the fixture does not cover
      // the workers and each needs its own.
      logging::Logger::Scope threadScope(logger);
      for (int i = 0; i < kLines; ++i) {
        logging::Info("worker", "w{} {}", t, i);
        // The tag being switched is not the one written to, so no worker line may be filtered out
        // however the threads interleave.
        logger.SetTagEnabled("noise", (i % 2) == 0);  // switching races with writing
      }
    });
  }
  for (auto& th : threads) th.join();
  // All threads are joined before counting. Each of the 6 * 300 = 1800 lines starts with "w", so
  // each is counted once.
  EXPECT_EQ(capture.Count("w"), static_cast<std::size_t>(kThreads * kLines));
}

TEST(LogLevelNames, ParseAcceptsAnyCaseAndFallsBack) {
  EXPECT_EQ(logging::ParseLevel("DEBUG", logging::Level::Info), logging::Level::Debug);
  EXPECT_EQ(logging::ParseLevel("Warning", logging::Level::Info), logging::Level::Warn);
  EXPECT_EQ(logging::ParseLevel("off", logging::Level::Info), logging::Level::Off);
  // An unknown name gives the fallback. The fallbacks above differ from the expected results, so
  // those lines pass only if the name was really parsed.
  EXPECT_EQ(logging::ParseLevel("loud", logging::Level::Error), logging::Level::Error);
  EXPECT_EQ(logging::LevelName(logging::Level::Critical), "critical");
}

}  // namespace
