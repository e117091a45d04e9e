// The checked-in generated custom-data parser of the in-house advert
// document against the adverts' own reader on the shipped document: the
// same export text from the same objects, and equal objects after reading
// the same document; on malformed documents, the same report and the same
// objects left.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/cloud/generated/InHouseAdsConfigParser.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfigParser.hpp"
#include "tests/orvane/tools/DocumentVariants.hpp"

namespace orvane::gralmok {
namespace {

TEST(InHouseAdsGeneratedParser, AgreesWithTheAdvertsReaderOnTheShippedDocument) {
  const std::string shipped = tools::test::ShippedDocument("Web/InHouseAds/InHouseAdsConfig.json");
  for (const std::string& text : {shipped, tools::test::EveryValueChanged(shipped)}) {
    GlobalInHouseAdConfigParser hand;
    InHouseAdsConfigParser generated;
    GlobalInHouseAdConfig byHand, byGenerated;
    const bool handOk = hand.ImportCustomData(byHand, text).Ok();
    EXPECT_TRUE(handOk || text != shipped);
    EXPECT_EQ(generated.ImportCustomData(&byGenerated, text).Ok(), handOk);
    ASSERT_FALSE(byHand.inHouseAds.empty());
    EXPECT_EQ(hand.ExportCustomData(byGenerated), hand.ExportCustomData(byHand)) << "the same objects";
    EXPECT_EQ(generated.ExportCustomData(&byHand), hand.ExportCustomData(byHand)) << "the same text";
  }
}

TEST(InHouseAdsGeneratedParser, AgreesWithTheAdvertsReaderOnMalformedDocuments) {
  using tools::test::WithValue;
  const std::string shipped = tools::test::ShippedDocument("Web/InHouseAds/InHouseAdsConfig.json");
  struct Case {
    const char* name;
    std::string document;
  };
  const Case cases[] = {
      {"the document is a list", "[1]"},
      {"the object is a number", R"({"CustomObject": 2})"},
      {"the object is null", R"({"CustomObject": null})"},
      {"the object is a text", R"({"CustomObject": "x"})"},
      {"the advert list is an object", R"({"CustomObject": {"InHouseAds": {"a": 1}}})"},
      {"an advert is a number", R"({"CustomObject": {"InHouseAds": [1]}})"},
      {"a plain list is a text", WithValue(shipped, "\"Platforms\":", "\"0\"")},
      {"a plain list's element is a list", WithValue(shipped, "\"Platforms\":", "[[1]]")},
      {"an advert's value does not convert", WithValue(shipped, "\"MaxDisplayCount\":", "\"45=\"")},
      {"a condition list is an object", WithValue(shipped, "\"Conditions\":", "{}")},
      {"a record is a number", WithValue(shipped, "\"VariableRange\":", "3")},
  };
  // Both start from the same adverts, so a list kept and a list replaced differ.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.document.empty());
    GlobalInHouseAdConfigParser hand;
    InHouseAdsConfigParser generated;
    GlobalInHouseAdConfig byHand, byGenerated;
    ASSERT_TRUE(hand.ImportCustomData(byHand, shipped).Ok());
    ASSERT_TRUE(hand.ImportCustomData(byGenerated, shipped).Ok());
    const bool handOk = hand.ImportCustomData(byHand, c.document).Ok();
    EXPECT_FALSE(handOk);
    EXPECT_EQ(generated.ImportCustomData(&byGenerated, c.document).Ok(), handOk);
    EXPECT_EQ(hand.ExportCustomData(byGenerated), hand.ExportCustomData(byHand)) << "the same objects";
  }
}

}  // namespace
}  // namespace orvane::gralmok
