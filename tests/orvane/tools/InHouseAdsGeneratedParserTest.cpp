// The checked-in generated custom-data parser of the in-house advert
// document against the adverts' own reader on the shipped document: the
// same export text from the same objects, and equal objects after reading
// the same document.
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

}  // namespace
}  // namespace orvane::gralmok
