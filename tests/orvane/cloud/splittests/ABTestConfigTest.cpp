/*
 * Reads split tests from JSON into the assets of the data holder and writes them out again,
 * comparing the export as text. The helpers at the top build a document in the form the export
 * has, so member order, quoting and number format are part of what is checked. An import changes
 * the held assets in place, so the tests look at them by key afterwards, and ReadingRules takes an
 * export first as its baseline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/splittests/ABtest.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"

namespace orvane::cloud {
namespace {

using gralmok::CloudDataParserGenerated;

constexpr std::string_view kPrefix = "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/";

// Drops spaces and newlines everywhere, also inside strings, so "a b" becomes "ab". The result
// serves for comparing two texts treated alike, not for parsing.
std::string Compact(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
             text.end());
  return text;
}

// Builds the members of a range without the braces around them, which the caller adds. exact and
// parts are array bodies with quoted numbers: with base 4 and parts "1","2" the text ends in
// "ModuloBase":"4","ModuloExcessParts":["1","2"].
std::string Range(std::string_view type, std::string_view bounds, std::string_view exact,
                  std::string_view base, std::string_view parts) {
  return std::string(bounds) + R"(,"TypeString":")" + std::string(type) + R"(","ExactNumbers":[)" +
         std::string(exact) + R"(],"ModuloBase":")" + std::string(base) + R"(","ModuloExcessParts":[)" +
         std::string(parts) + "]";
}
constexpr std::string_view kOpen =
    R"("HasMinimum":"False","Min":"0","IsMinInclusive":"False","HasMaximum":"False","Max":"0","IsMaxInclusive":"False")";
// Lower bound included, upper bound excluded: -5 is in, 2147483647 is out and 2147483646 is the
// largest value accepted.
constexpr std::string_view kBounded =
    R"("HasMinimum":"True","Min":"-5","IsMinInclusive":"True","HasMaximum":"True","Max":"2147483647","IsMaxInclusive":"False")";

// One record as the writer puts it out; `variants` and `conditions` are array bodies.
std::string Test(std::string_view id, std::string_view variants, std::string_view conditions,
                 std::string_view timeZone) {
  // The object key is the prefix plus the id, the same key that Held looks up. Both dates are in
  // milliseconds and exceed the 32-bit range, and the time zone may be fractional or negative.
  return "\"" + std::string(kPrefix) + std::string(id) + R"(":{"Id":")" + std::string(id) +
         R"(","IsEnabled":"True","Platforms":["android","ios"],"AnalyticsDimension":"3","GameAnalyticsDimension":"-1",)"
         R"("DividesMultiplayerServers":"True","ForceVariantChange":"False","AllowLaterApplyIfConditionsChangeToTrue":"False",)"
         R"("DisableWhenConditionsNoLongerTrue":"True","Variants":[)" +
         std::string(variants) + R"(],"Conditions":[)" + std::string(conditions) +
         R"(],"StartDate":{"MillisecondsSince1970":"1767225600000","TimeZone":")" + std::string(timeZone) +
         R"("},"EndDate":{"MillisecondsSince1970":"253402300799999","TimeZone":"0"}})";
}

// Every range kind, bounds at their extremes, variants with and without a
// range, conditions, empty lists.
std::string SampleDocument() {
  const std::string modulo = Range("Modulo", kOpen, "", "4", R"("1","2")");
  const std::string exact = Range("Exact", kOpen, R"("3","7","-2147483648")", "0", "");
  const std::string bounded = Range("Range", kBounded, "", "0", "");
  const std::string variant = R"({"Name":"a","ServerFilterName":"srvA","Range":{)" + modulo + "}}," +
                              R"({"Name":"b","ServerFilterName":"srvB","Range":{)" + exact + "}}," +
                              R"({"Name":"c","ServerFilterName":"none"})";
  const std::string condition = R"({"ConditionVariable":"xpLevel","VariableRange":{)" + bounded + "}}";
  // Names all seven tests of the holder, so the export holds nothing but what was read from here.
  // The time zones are binary fractions such as 12.75 and -9.5, which a float holds exactly and so
  // can write back unchanged.
  return "{" + Test("SpeedTest1", variant, condition, "5.5") + "," + Test("LifeTest1", variant, "", "-3") +
         "," + Test("NPCDamageTest1", "", condition, "0") + "," +
         Test("AutoattackTest", variant, condition, "12.75") + "," + Test("AdsEnabledTest", "", "", "1") +
         "," + Test("LevellingSpeedTest1", variant, condition, "-9.5") + "," +
         Test("SaveOptimisationTest", variant, "", "2") + "}";
}

// The shipped data holder's split tests and a parser on them.
class ABTestConfigTest : public ::testing::Test {
 protected:
  // Returns the held asset itself, not a copy: later imports show through the reference, and a
  // test can edit the asset with it.
  ABtest& Held(std::string_view name) {
    engine::Asset* asset =
        CloudDataParserGenerated::FindABTestObjectWithKey(std::string(kPrefix) + std::string(name));
    EXPECT_NE(dynamic_cast<ABtest*>(asset), nullptr) << name;
    return *dynamic_cast<ABtest*>(asset);
  }
  engine::World world_;
  // Members are initialised in this order: the world exists, the scope makes it current, and only
  // then is the parser's object created, which names no world.
  engine::World::Scope scope_{world_};
  CloudDataParserGenerated* parser_ =
      engine::Object::Create("parser")->AddComponent<CloudDataParserGenerated>();
  logging::Capture log_;
};

TEST_F(ABTestConfigTest, EveryRangeKindRoundTripsToTheSameText) {
  const std::string sample = SampleDocument();
  const common::DocumentReadResult result = parser_->ImportABTestConfig(std::string_view(sample));
  EXPECT_TRUE(result.Ok()) << result.firstError;
  EXPECT_EQ(parser_->ExportABTestConfig(), sample);
  EXPECT_TRUE(log_.Contains(" READ ABTESTS [With Mapper] "));
  EXPECT_TRUE(log_.Contains(" WRITE ABTESTS "));

  const ABtest& speed = Held("SpeedTest1");
  ASSERT_EQ(speed.variants.size(), 3u);
  ASSERT_TRUE(speed.variants[0].range.has_value());
  // Modulo base 4 with parts 1 and 2: 5 and 1 leave 1 and 6 leaves 2, so they are in; 4 and 0
  // leave 0 and 7 leaves 3, so they are out.
  for (int accepted : {5, 6, 1}) EXPECT_TRUE(speed.variants[0].range->Contains(accepted)) << accepted;
  for (int rejected : {4, 7, 0}) EXPECT_FALSE(speed.variants[0].range->Contains(rejected)) << rejected;
  EXPECT_TRUE(speed.variants[1].range->Contains(7));
  EXPECT_FALSE(speed.variants[1].range->Contains(4));
  EXPECT_FALSE(speed.variants[2].range.has_value()) << "a variant without a range stays without one";
  const OrvRangeInt& bounded = *speed.conditions[0].variableRange;
  EXPECT_TRUE(bounded.Contains(-5));
  EXPECT_FALSE(bounded.Contains(-6));
  EXPECT_FALSE(bounded.Contains(2147483647));
  // The document has no member for this flag; a condition that was read must still come out
  // numeric.
  EXPECT_TRUE(speed.conditions[0].isNumericCondition);
  EXPECT_EQ(speed.startDate.MillisecondsSince1970(), 1767225600000);
  EXPECT_FLOAT_EQ(speed.startDate.TimeZone(), 5.5f);

  // Read back into the same assets, the export does not move.
  ASSERT_TRUE(parser_->ImportABTestConfig(text::Json::Parse(parser_->ExportABTestConfig()).value).Ok());
  // The import above went through the overload that takes parsed Json. Equal text after a second
  // pass means that lists are replaced, not appended to.
  EXPECT_EQ(parser_->ExportABTestConfig(), sample);
}

TEST_F(ABTestConfigTest, ReadingRules) {
  const std::string shipped = parser_->ExportABTestConfig();
  const std::string life = std::string(kPrefix) + "LifeTest1";
  struct Case {
    std::string name;
    std::string document;
    bool ok;
    std::string logLine;
  };
  // Of these three, only the text that does not parse is an error. An unknown key and a null in
  // place of a test are passed over with Ok, and none of them may alter an asset.
  const Case cases[] = {
      {"not JSON", "{", false, "Invalid json: {"},
      {"other members only", R"({"Assets/Other": {"Id": "x"}})", true, ""},
      {"null part", "{\"" + life + "\": null}", true, ""},
  };
  for (const Case& c : cases) {
    logging::Capture log;
    EXPECT_EQ(parser_->ImportABTestConfig(std::string_view(c.document)).Ok(), c.ok) << c.name;
    if (!c.logLine.empty()) {
      EXPECT_TRUE(log.Contains(logging::Level::Error, c.logLine)) << c.name;
    }
    EXPECT_EQ(parser_->ExportABTestConfig(), shipped) << c.name << ": nothing changed";
  }

  // One test's member changes that test only; missing lists end empty with
  // their line, scalars may be plain JSON numbers and booleans.
  Held("LifeTest1").conditions.emplace_back().isNumericCondition = false;
  const std::string speedBefore =
      Compact(text::Json::Parse(shipped).value.Find(std::string(kPrefix) + "SpeedTest1")->Dump());
  // Started after the edit and the export above, so the counts further down cover the partial
  // import alone.
  logging::Capture log;
  const std::string partial = "{\"" + life +
                              R"(": {"Id": "L2", "IsEnabled": false, "AnalyticsDimension": 9,
      "Variants": [{"Name": "x"}], "Conditions": [{"ConditionVariable": "gems", "VariableRange": {"TypeString": "Exact",
      "ExactNumbers": [4]}}]}})";
  EXPECT_TRUE(parser_->ImportABTestConfig(std::string_view(partial)).Ok());
  const ABtest& lifeTest = Held("LifeTest1");
  EXPECT_EQ(lifeTest.id, "L2");
  EXPECT_FALSE(lifeTest.isEnabled);
  EXPECT_EQ(lifeTest.analyticsDimension, 9);
  EXPECT_TRUE(lifeTest.platforms.empty());
  ASSERT_EQ(lifeTest.variants.size(), 1u);
  EXPECT_EQ(lifeTest.variants[0].serverFilterName, "none");
  EXPECT_FALSE(lifeTest.variants[0].range.has_value());
  // The condition appended before the import had the flag set to false. One condition with the
  // flag true shows that a new element was built instead of an old one being reused.
  ASSERT_EQ(lifeTest.conditions.size(), 1u) << "the conditions are rebuilt";
  EXPECT_TRUE(lifeTest.conditions[0].isNumericCondition);
  EXPECT_TRUE(lifeTest.conditions[0].variableRange->Contains(4));
  EXPECT_TRUE(lifeTest.conditions[0].variableRange->moduloExcessParts.empty());
  // Each is missing in exactly one place: Platforms and both dates in the test, Range in its
  // variant, ModuloExcessParts in the range of its condition.
  for (const char* missing : {"Platforms", "Range", "ModuloExcessParts", "StartDate", "EndDate"})
    EXPECT_EQ(log.Count(logging::Level::Error, "Field: [" + std::string(missing) + "] was not found!"), 1u)
        << missing;
  EXPECT_EQ(Compact(text::Json::Parse(parser_->ExportABTestConfig())
                        .value.Find(std::string(kPrefix) + "SpeedTest1")
                        ->Dump()),
            speedBefore)
      << "the other tests are untouched";
}

TEST_F(ABTestConfigTest, AnUnknownRangeKindIsRefusedAndReadingGoesOn) {
  // Kinds are matched with their case: "Modulo" in the first test is accepted even without its
  // other members, while "modulo" in the second is refused.
  const std::string document =
      std::string("{\"") + std::string(kPrefix) +
      R"(AutoattackTest": {"Variants": [{"Name": "v", "Range": {"TypeString": "Modulo"}}]},
      ")" +
      std::string(kPrefix) +
      R"(LifeTest1": {"Id": "Life", "Variants": [{"Name": "w", "Range": {"TypeString": "Exact",
      "ExactNumbers": ["1"]}}, {"Name": "z", "Range": {"TypeString": "modulo", "ModuloBase": "6", "ModuloExcessParts": ["5"]}}],
      "StartDate": {"MillisecondsSince1970": "42"}}})";
  logging::Capture log;
  const common::DocumentReadResult result = parser_->ImportABTestConfig(std::string_view(document));
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.firstError.find("TypeString"), std::string::npos) << result.firstError;
  EXPECT_EQ(result.formatErrors, 1);
  EXPECT_TRUE(log.Contains(logging::Level::Error, "TypeString"));
  const ABtest& life = Held("LifeTest1");
  EXPECT_EQ(life.id, "Life");
  EXPECT_EQ(life.startDate.MillisecondsSince1970(), 42) << "reading went on after the refused kind";
  EXPECT_EQ(Held("AutoattackTest").variants.size(), 1u) << "the earlier test keeps its new values";
  // A list with a refused element is not taken: the variants keep what they held.
  ASSERT_FALSE(life.variants.empty());
  EXPECT_NE(life.variants.back().name, "z");
}

TEST_F(ABTestConfigTest, ShippedDocumentIsTheExportOfTheShippedTests) {
  std::ifstream file(std::string(ORV_DATA_DIR) + "/cloud/abtestConfig.json");
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  // The file may end in line breaks that the export does not write; only those are removed, and
  // the rest must match byte for byte.
  std::string document = text.str();
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  EXPECT_EQ(document, parser_->ExportABTestConfig());
  EXPECT_EQ(common::CommonDataHolder::Instance()->GetABTests<ABtest>().size(), 7u);
  logging::Capture log;
  EXPECT_TRUE(parser_->ImportABTestConfig(std::string_view(document)).Ok());
  // The log check is what shows the shipped document to be complete: an absent field is logged
  // although the import still returns Ok.
  EXPECT_FALSE(log.Contains(logging::Level::Error, "was not found!"));
  EXPECT_EQ(parser_->ExportABTestConfig(), document);
}

}  // namespace
}  // namespace orvane::cloud
