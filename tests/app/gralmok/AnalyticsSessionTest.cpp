// What the three analytics services receive over two whole sessions of one
// player: the first from the first start through the menu and customisation
// into an arena room and out by the quit button, the second after a restart
// on the same data folder. The lines are compared with the recorded ones in
// fixtures/, so any change in what the game reports shows as a diff there:
// after a deliberate change, run this test with ORV_RECORD_ANALYTICS=1 and
// review and commit the rewritten files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;

struct StreamFile {
  const char* label;
  const char* file;
};
const StreamFile kStreams[] = {
    {"web", "web_analytics.jsonl"}, {"events", "event_analytics.jsonl"}, {"game", "game_analytics.jsonl"}};

// The envelope the sinks add (service, frame, real time) differs from run to
// run; what the game sent does not.
const char* const kEnvelope[] = {"service", "frame", "time"};

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Every line the three sinks have written into `home`, each as "<stream> <json>".
std::vector<std::string> SentLines(const fs::path& home) {
  std::vector<std::string> sent;
  for (const StreamFile& s : kStreams) {
    for (const std::string& line : ReadLines(home / "analytics" / s.file)) {
      nlohmann::ordered_json j = nlohmann::ordered_json::parse(line, nullptr, false);
      if (j.is_discarded() || !j.is_object()) {
        sent.push_back(std::string(s.label) + " unreadable: " + line);
        continue;
      }
      for (const char* key : kEnvelope) j.erase(key);
      sent.push_back(std::string(s.label) + " " + j.dump());
    }
  }
  return sent;
}

fs::path FixturePath(const std::string& name) { return fs::path(ANALYTICS_FIXTURES) / name; }

// Compares with the fixture, or rewrites it when asked to record.
void ExpectLinesAsRecorded(const std::vector<std::string>& actual, const std::string& fixture) {
  const fs::path path = FixturePath(fixture);
  if (std::getenv("ORV_RECORD_ANALYTICS")) {
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& line : actual) out << line << '\n';
    return;
  }
  const std::vector<std::string> expected = ReadLines(path);
  std::ostringstream diff;
  const std::size_t n = std::max(expected.size(), actual.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string* e = i < expected.size() ? &expected[i] : nullptr;
    const std::string* a = i < actual.size() ? &actual[i] : nullptr;
    if (e && a && *e == *a) continue;
    diff << "line " << i + 1 << ":\n";
    if (e) diff << "  - " << *e << '\n';
    if (a) diff << "  + " << *a << '\n';
  }
  EXPECT_TRUE(diff.str().empty()) << fixture << " differs from what was sent (- recorded, + sent; "
                                  << "ORV_RECORD_ANALYTICS=1 rewrites it):\n"
                                  << diff.str();
}

int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

nlohmann::ordered_json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::ordered_json::parse(in, nullptr, false);
}

// The shipped content, made repeatable and quick to rate: every split test
// gives its first variant to every player (the backend draws each new
// player's number at random), and the first menu rating prompt comes after
// 5 s of play, not 10 minutes (the stored play time grows in 5 s steps).
void CopyContentForTheTest(const fs::path& to) {
  const nlohmann::ordered_json kEveryNumber = {{"HasMinimum", "True"},
                                               {"Min", "0"},
                                               {"IsMinInclusive", "True"},
                                               {"HasMaximum", "True"},
                                               {"Max", "100"},
                                               {"IsMaxInclusive", "True"},
                                               {"TypeString", "Range"},
                                               {"ExactNumbers", nlohmann::ordered_json::array()},
                                               {"ModuloBase", "0"},
                                               {"ModuloExcessParts", nlohmann::ordered_json::array()}};
  fs::copy(ORV_DATA_DIR, to, fs::copy_options::recursive);
  const fs::path tests = to / "cloud" / "abtestConfig.json";
  nlohmann::ordered_json splitTests = ReadJson(tests);
  ASSERT_TRUE(splitTests.is_object()) << tests;
  for (auto& test : splitTests) {
    auto& variants = test["Variants"];
    ASSERT_TRUE(variants.is_array() && !variants.empty()) << test.dump();
    variants.erase(variants.begin() + 1, variants.end());
    variants[0]["Range"] = kEveryNumber;
  }
  std::ofstream(tests, std::ios::trunc) << splitTests.dump();

  const fs::path config = to / "cloud" / "globalConfig.json";
  nlohmann::ordered_json document = ReadJson(config);
  auto& rater = document["Assets/CustomGameData/Resources/Configs/RaterConfig"];
  ASSERT_TRUE(rater.is_object()) << "the shipped configuration has no RaterConfig";
  rater["Menu1stTime"]["DisplayTimesByQuality"][0]["RaterTimes"][0]["Time"] = "5";
  std::ofstream(config, std::ios::trunc) << document.dump();
}

// A first-time step, or the twin of a report sent for a first occurrence
// (its "isFirst" or "IsFirst" parameter says false on later ones and does not
// count).
std::vector<std::string> FirstTimeLines(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    std::string rest = line;
    for (const char* key : {"\"isFirst\"", "\"IsFirst\""})
      for (std::size_t at; (at = rest.find(key)) != std::string::npos;) rest.erase(at, 9);
    if (rest.find("FTUE") != std::string::npos || rest.find("First") != std::string::npos)
      found.push_back(line);
  }
  return found;
}

// The level the session's summary names, -1 when none.
int PlayerLevel(const std::string& out) {
  const std::string key = "gralmok: player level ";
  const std::size_t at = out.find(key);
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + key.size());
}

class AnalyticsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("gralmok-analytics-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    CopyContentForTheTest(home_ / "content");
    // The advert's pictures as an earlier run on this device left them, so the
    // first session's menu shows the advert (a fresh device fetches them in
    // the menu and shows the advert only later).
    fs::create_directories(home_ / "AdsGraphics");
    fs::copy(home_ / "content" / "Web" / "InHouseAds" / "graphics" / "Wildlands",
             home_ / "AdsGraphics" / "Wildlands", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(home_); }

  // One session on the virtual clock with the embedded services; the data
  // folder (settings, backend storage, analytics files) stays for the next.
  std::string Play(const std::string& args) {
    const std::string command =
        std::string(GRALMOK_BIN) + " --data " + (home_ / "content").string() + " " + args;
    programtest::ChildProcess client(home_, command, false);
    const int exit = client.Wait();
    const std::string out = client.Output();
    EXPECT_EQ(exit, 0) << out;
    EXPECT_NE(out.find("gralmok: session complete"), std::string::npos) << out;
    return out;
  }

  fs::path home_;
};

TEST_F(AnalyticsSession, TwoSessionsReportWhatWasPlayedAndTheFirstStepsOnce) {
  const std::string kArena = "--arena --room-seconds 12.4";
  const std::string firstOut = Play(kArena);
  const std::vector<std::string> first = SentLines(home_);
  ExpectLinesAsRecorded(first, "FirstSession.txt");
  EXPECT_EQ(firstOut.find("rating prompt"), std::string::npos) << "no play before this menu:\n" << firstOut;

  // The sinks append: the first session's files move aside so the second's
  // lines stand alone.
  fs::rename(home_ / "analytics", home_ / "analytics-first");
  const std::string secondOut = Play(kArena);
  const std::vector<std::string> second = SentLines(home_);
  ExpectLinesAsRecorded(second, "SecondSession.txt");

  // What the first session stored came back: the level it reached, the
  // first steps it took (none is reported again) and its play time, which
  // earns the rating prompt in the menu; YES opens the store's review page.
  EXPECT_GE(PlayerLevel(firstOut), 2) << firstOut;
  EXPECT_GT(PlayerLevel(secondOut), PlayerLevel(firstOut)) << secondOut;
  EXPECT_FALSE(FirstTimeLines(first).empty());
  EXPECT_EQ(FirstTimeLines(second), std::vector<std::string>{});
  EXPECT_NE(secondOut.find("rating prompt in the menu: YES"), std::string::npos) << secondOut;
  EXPECT_NE(secondOut.find("open link market://details?id="), std::string::npos) << secondOut;
  EXPECT_EQ(CountContaining(second, "RaterDisplayed"), 1);
  EXPECT_EQ(CountContaining(second, "RaterClicked"), 1);
}

}  // namespace
