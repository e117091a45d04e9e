/*
 * Reads advert documents from JSON text into an asset through the parser component, writes them
 * back, and checks fields, text and logged errors. An import with an asset makes it the parser's
 * target, and the calls without an asset then work on that one. Faults are treated at two levels:
 * text without a usable document changes nothing, while a bad value in an advert keeps the whole
 * earlier list and lets the rest of the document be read. A missing key is no failure; defaults
 * stay, and a missing list is logged as an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfig.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfigParser.hpp"

namespace orvane::gralmok {
namespace {

// Every key of the format, every scalar as text, as the writer writes it.
constexpr std::string_view kFullDocument =
    R"({"CustomObject":{"InHouseAds":[)"
    R"({"TargetGameName":"Fox Run","ITunesProviderID":"111","ID":"a1","Priority_Parsable":"1","IsEnabled":"True",)"
    R"("SpecificIncludedApps":["com.orvane.gralmok"],"SpecificExcludedApps":["com.other"],"Platforms":["android"],)"
    R"("AllowMixingInterstitialWithLowerPriority":"True","AllowAggresiveLocation":"False","ShowFreeUsers":"True",)"
    R"("ShowPaidUsers":"False","TargetUrlIOS":"https://ios.example/fox","AppendSourceGameToUrlIOS":"True",)"
    R"("TargetUrlAndroid":"https://play.example/fox","AppendSourceGameToUrlAndroid":"True",)"
    R"("TimeFromAppLaunch":"30","TimeBetweenDisplays":"120.5","TimeFromRegularInterstitial":"60",)"
    R"("DisplayProbalilityOverRegularAds":"0.25","SaveTimeAsInterstitial":"False","MaxDisplayCount":"5",)"
    R"("MaxClickedCountThisAd":"2","MaxClickedCountThisGame":"3","Conditions":[)"
    R"({"ConditionVariable":"levelsLaunched","VariableRange":{"HasMinimum":"True","Min":"5","IsMinInclusive":"False",)"
    R"("HasMaximum":"True","Max":"10","IsMaxInclusive":"True","TypeString":"Range","ExactNumbers":[],)"
    R"("ModuloBase":"0","ModuloExcessParts":[]}},)"
    R"({"ConditionVariable":"xpLevel","VariableRange":{"HasMinimum":"False","Min":"0","IsMinInclusive":"False",)"
    R"("HasMaximum":"False","Max":"0","IsMaxInclusive":"False","TypeString":"Modulo","ExactNumbers":["1","-2"],)"
    R"("ModuloBase":"2","ModuloExcessParts":["0"]}},{"ConditionVariable":"gameplayTime"}],)"
    R"("PictureFilenames":["fox1.png","fox2.png"]},)"
    R"({"TargetGameName":"Owl Night","ITunesProviderID":"","ID":"b1","Priority_Parsable":"6","IsEnabled":"False",)"
    R"("SpecificIncludedApps":[],"SpecificExcludedApps":[],"Platforms":[],)"
    R"("AllowMixingInterstitialWithLowerPriority":"False","AllowAggresiveLocation":"True","ShowFreeUsers":"False",)"
    R"("ShowPaidUsers":"True","TargetUrlIOS":"","AppendSourceGameToUrlIOS":"False","TargetUrlAndroid":"",)"
    R"("AppendSourceGameToUrlAndroid":"False","TimeFromAppLaunch":"0","TimeBetweenDisplays":"0",)"
    R"("TimeFromRegularInterstitial":"0","DisplayProbalilityOverRegularAds":"1","SaveTimeAsInterstitial":"True",)"
    R"("MaxDisplayCount":"0","MaxClickedCountThisAd":"0","MaxClickedCountThisGame":"0","Conditions":[],)"
    R"("PictureFilenames":[]}],"GraphicsUrl":"https://cdn.example/ads"}})";

// Repeats the parser's message word for word, since the tests count log entries by this text; a
// change of wording has to be made in both places.
std::string MissingLine(std::string_view key) {
  return "Field: [" + std::string(key) +
         "] was not found! Ensure that you want to delete this field. If not check if you haven't rearranged "
         "class structure";
}

class InHouseAdDocumentTest : public ::testing::Test {
 protected:
  // Passes asset_ each time and so also names it as the target for later calls without an asset.
  common::DocumentReadResult Import(std::string_view text) { return parser_->ImportCustomData(asset_, text); }

  engine::World world_;
  engine::World::Scope scope_{world_};
  // The parser is a component on an object made inside the scope above, so the world members have
  // to be declared before it. The test holds a plain pointer and does not delete it.
  GlobalInHouseAdConfigParser* parser_ =
      engine::Object::Create("ads")->AddComponent<GlobalInHouseAdConfigParser>();
  GlobalInHouseAdConfig asset_;
};

TEST_F(InHouseAdDocumentTest, AFullDocumentReadsEveryFieldAndWritesBackToTheSameText) {
  ASSERT_TRUE(Import(kFullDocument).Ok());
  ASSERT_EQ(asset_.inHouseAds.size(), 2u);
  EXPECT_EQ(asset_.graphicsUrl, "https://cdn.example/ads");
  const InHouseAdConfig& fox = asset_.inHouseAds[0];
  EXPECT_EQ(fox.targetGameName, "Fox Run");
  EXPECT_EQ(fox.iD, "a1");
  // Priorities are written as numbers: "1" reads as VeryHigh, and the second advert's "6" as
  // Lowest.
  EXPECT_EQ(fox.priority, InHouseAdPriority::VeryHigh);
  EXPECT_TRUE(fox.isEnabled);
  EXPECT_EQ(fox.platforms, std::vector<std::string>{"android"});
  EXPECT_TRUE(fox.allowMixingInterstitialWithLowerPriority);
  EXPECT_FLOAT_EQ(fox.timeBetweenDisplays, 120.5f);
  EXPECT_FLOAT_EQ(fox.displayProbalilityOverRegularAds, 0.25f);
  EXPECT_FALSE(fox.saveTimeAsInterstitial);
  EXPECT_EQ(fox.maxClickedCountThisGame, 3);
  ASSERT_EQ(fox.conditions.size(), 3u);
  EXPECT_TRUE(fox.conditions[0].isNumericCondition);
  ASSERT_TRUE(fox.conditions[1].variableRange);
  EXPECT_EQ(fox.conditions[1].variableRange->type, cloud::RangeType::Modulo);
  EXPECT_EQ(fox.conditions[1].variableRange->exactNumbers, (std::vector<int>{1, -2}));
  EXPECT_FALSE(fox.conditions[2].variableRange);  // kept, without a range
  EXPECT_EQ(fox.pictureFilenames, (std::vector<std::string>{"fox1.png", "fox2.png"}));
  EXPECT_EQ(asset_.inHouseAds[1].priority, InHouseAdPriority::Lowest);

  // Compared as a whole text, so the order of keys, the quotes around each number and flag, and
  // the missing range of the third condition all have to come out as they went in. A reordered or
  // added key in the writer breaks this line.
  EXPECT_EQ(parser_->ExportCustomData(asset_), kFullDocument);
  // The target stays named for the calls that take no asset.
  EXPECT_EQ(parser_->ExportCustomData(), kFullDocument);
}

TEST_F(InHouseAdDocumentTest, MissingKeysKeepTheDefaultsAndNameEachMissingList) {
  logging::Capture log;
  // The advert has a condition with an empty range and little else, so the defaults of both levels
  // show through. The unknown keys, one of them holding an object, are passed over without failing
  // the import.
  ASSERT_TRUE(Import(R"({"CustomObject":{"InHouseAds":[{"Conditions":[{"ConditionVariable":"x",
      "VariableRange":{}}],"Unknown":{"Deep":1}}],"Extra":1}})")
                  .Ok());
  ASSERT_EQ(asset_.inHouseAds.size(), 1u);
  const InHouseAdConfig& ad = asset_.inHouseAds[0];
  EXPECT_FALSE(ad.isEnabled);
  EXPECT_EQ(ad.priority, InHouseAdPriority::Medium);
  // Not all defaults are zero or false: a missing probability means 1, and a missing time-saving
  // flag means true.
  EXPECT_FLOAT_EQ(ad.displayProbalilityOverRegularAds, 1.0f);
  EXPECT_TRUE(ad.saveTimeAsInterstitial);
  EXPECT_EQ(ad.maxDisplayCount, 0);
  EXPECT_EQ(ad.maxClickedCountThisAd, 0);
  EXPECT_EQ(ad.maxClickedCountThisGame, 0);
  EXPECT_TRUE(ad.platforms.empty());
  ASSERT_EQ(ad.conditions.size(), 1u);
  ASSERT_TRUE(ad.conditions[0].variableRange);
  EXPECT_EQ(ad.conditions[0].variableRange->moduloBase, 0);
  // Four of these lists belong to the advert and two to the empty range. Each is missing once, so
  // each must be named exactly once.
  for (std::string_view key : {"SpecificIncludedApps", "SpecificExcludedApps", "Platforms", "ExactNumbers",
                               "ModuloExcessParts", "PictureFilenames"})
    EXPECT_EQ(log.Count(logging::Level::Error, MissingLine(key)), 1u) << key;
  EXPECT_EQ(log.Count(MissingLine("Conditions")), 0u);

  // The other three: the list of adverts, a condition's range, an advert's conditions.
  log.Clear();
  // Absent keys differ in effect: a missing address leaves the asset's value alone, while a
  // missing advert list empties the list.
  asset_.graphicsUrl = "https://kept.example";
  ASSERT_TRUE(Import(R"({"CustomObject":{}})").Ok());
  EXPECT_TRUE(asset_.inHouseAds.empty());
  EXPECT_EQ(asset_.graphicsUrl, "https://kept.example");
  EXPECT_EQ(log.Count(logging::Level::Error, MissingLine("InHouseAds")), 1u);
  // The first advert has a condition without a range and the second has no conditions, which
  // accounts for one message of each kind.
  ASSERT_TRUE(
      Import(R"({"CustomObject":{"InHouseAds":[{"Conditions":[{"ConditionVariable":"x"}]},{}]}})").Ok());
  EXPECT_EQ(log.Count(logging::Level::Error, MissingLine("VariableRange")), 1u);
  EXPECT_EQ(log.Count(logging::Level::Error, MissingLine("Conditions")), 1u);
}

TEST_F(InHouseAdDocumentTest, ValuesOfEveryJsonKindReadLikeTheWrittenText) {
  struct Case {
    const char* advert;
    int priority;
    bool enabled;
    int maxDisplays;
    float betweenDisplays;
  };
  // Numbers and flags are accepted as text or as plain JSON values, and flags in any of the letter
  // cases used here. The priorities 9 and -1 lie outside the named ones and must be kept as they
  // are, not pulled into range.
  const std::vector<Case> cases = {
      {R"({"Priority_Parsable":"9","IsEnabled":"TRUE","MaxDisplayCount":"4","TimeBetweenDisplays":"2.5"})", 9,
       true, 4, 2.5f},
      {R"({"Priority_Parsable":-1,"IsEnabled":true,"MaxDisplayCount":4,"TimeBetweenDisplays":2.5})", -1, true,
       4, 2.5f},
      {R"({"Priority_Parsable":"2","IsEnabled":"false","MaxDisplayCount":"0","TimeBetweenDisplays":"7"})", 2,
       false, 0, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.advert);
    ASSERT_TRUE(Import(std::string(R"({"CustomObject":{"InHouseAds":[)") + c.advert + "]}}").Ok());
    ASSERT_EQ(asset_.inHouseAds.size(), 1u);
    const InHouseAdConfig& ad = asset_.inHouseAds[0];
    // Read back as a number, because 9 and -1 have no named priority to compare with.
    EXPECT_EQ(ad.Priority_Parsable(), c.priority);
    EXPECT_EQ(ad.isEnabled, c.enabled);
    EXPECT_EQ(ad.maxDisplayCount, c.maxDisplays);
    EXPECT_FLOAT_EQ(ad.timeBetweenDisplays, c.betweenDisplays);
  }
  // 9 orders after Lowest, -1 before Highest.
  EXPECT_GT(static_cast<int>(InHouseAdPriority{9}), static_cast<int>(InHouseAdPriority::Lowest));
}

TEST_F(InHouseAdDocumentTest, ABadValueKeepsThePreviousAdvertsAndTheReadGoesOn) {
  ASSERT_TRUE(Import(kFullDocument).Ok());
  const std::string before = parser_->ExportCustomData();
  // Each entry fails in its own way: words in place of a whole number, a flag and a decimal, a
  // number too large for a 32-bit int, an unknown range type, and plain text where a list belongs.
  const std::vector<const char*> bad = {
      R"({"ID":"x","MaxDisplayCount":"many"})",
      R"({"IsEnabled":"yes"})",
      R"({"TimeFromAppLaunch":"soon"})",
      R"({"MaxDisplayCount":"99999999999"})",
      R"({"Conditions":[{"VariableRange":{"TypeString":"Ranges"}}]})",
      R"({"Platforms":"android"})",
  };
  for (const char* advert : bad) {
    SCOPED_TRACE(advert);
    logging::Capture log;
    const common::DocumentReadResult result =
        Import(std::string(R"({"CustomObject":{"InHouseAds":[{"ID":"ok"},)") + advert +
               R"(],"GraphicsUrl":"https://new.example"}})");
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(log.Contains(logging::Level::Error, "Format error"));
    // Still the two adverts of the full document: the new list replaces the old one as a whole or
    // not at all.
    ASSERT_EQ(asset_.inHouseAds.size(), 2u);
    EXPECT_EQ(asset_.inHouseAds[0].iD, "a1");
    EXPECT_EQ(asset_.graphicsUrl, "https://new.example");  // read on past the bad list
    // The address did change, so it is put back; the export then has to match the earlier text,
    // which proves that nothing else moved.
    asset_.graphicsUrl = "https://cdn.example/ads";
    EXPECT_EQ(parser_->ExportCustomData(), before);
  }
}

TEST_F(InHouseAdDocumentTest, TextThatIsNoDocumentChangesNothing) {
  ASSERT_TRUE(Import(kFullDocument).Ok());
  // In turn: JSON that breaks off, an array at the top, an object without the expected key, and
  // that key holding text instead of an object.
  for (std::string_view text :
       {"{\"CustomObject\":", "[1,2]", R"({"Other":{}})", R"({"CustomObject":"x"})"}) {
    SCOPED_TRACE(text);
    logging::Capture log;
    EXPECT_FALSE(Import(text).Ok());
    EXPECT_EQ(log.Count(logging::Level::Error, ""), 1u);
    EXPECT_EQ(asset_.inHouseAds.size(), 2u);
    // Unlike with a bad value inside an advert, here not even the address may change.
    EXPECT_EQ(asset_.graphicsUrl, "https://cdn.example/ads");
  }
  logging::Capture log;
  Import("not json");
  EXPECT_TRUE(log.Contains(logging::Level::Error, "Invalid json: not json"));
}

TEST_F(InHouseAdDocumentTest, ImportingTwiceReplacesTheListWithEqualRecords) {
  ASSERT_TRUE(Import(kFullDocument).Ok());
  // Takes the overload without an asset, which writes to the target named by the import before.
  // The size of 2 below shows that the list is replaced; appending would give 4.
  ASSERT_TRUE(parser_->ImportCustomData(std::string_view(kFullDocument)).Ok());
  EXPECT_EQ(asset_.inHouseAds.size(), 2u);
  EXPECT_EQ(parser_->ExportCustomData(), kFullDocument);
}

TEST_F(InHouseAdDocumentTest, AnEmptyAssetWritesEmptyArrays) {
  // Empty lists are written as [] rather than left out, because a missing list would be logged as
  // an error when read back.
  EXPECT_EQ(parser_->ExportCustomData(asset_), R"({"CustomObject":{"InHouseAds":[],"GraphicsUrl":""}})");
  // Added after the export has named the asset. The next export takes no argument and must still
  // include this advert, so the parser works on the asset itself and not on a copy.
  asset_.inHouseAds.emplace_back();
  const std::string written = parser_->ExportCustomData();
  for (std::string_view key : {"\"SpecificIncludedApps\":[]", "\"Platforms\":[]", "\"Conditions\":[]",
                               "\"PictureFilenames\":[]", "\"Priority_Parsable\":\"3\""})
    EXPECT_NE(written.find(key), std::string::npos) << key;
}

TEST_F(InHouseAdDocumentTest, WithoutATargetNothingIsReadOrWritten) {
  // A second parser that has never been given an asset, and so has no target to fall back on.
  GlobalInHouseAdConfigParser* fresh =
      engine::Object::Create("other")->AddComponent<GlobalInHouseAdConfigParser>();
  logging::Capture log;
  EXPECT_FALSE(fresh->ImportCustomData(std::string_view(kFullDocument)).Ok());
  EXPECT_EQ(fresh->ExportCustomData(), "");
  // One error from the import and one from the export: both calls report the missing target
  // instead of failing silently.
  EXPECT_EQ(log.Count(logging::Level::Error, "no asset"), 2u);
}

}  // namespace
}  // namespace orvane::gralmok
