// The checked-in generated custom-data parser of the in-house advert
// document against the adverts' own reader on the shipped document: the
// same export text from the same objects, and equal objects after reading
// the same document.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/cloud/generated/InHouseAdsConfigParser.hpp"
#include "engine/data/Files.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfigParser.hpp"

namespace orvane::gralmok {
namespace {

std::string Shipped(std::string_view file) {
  const engine::FileText text = engine::Files::ReadAll(std::string(ORV_DATA_DIR) + "/" + std::string(file));
  EXPECT_TRUE(text.Ok()) << file;
  std::string document = text.text;
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  return document;
}

// The document with every whole number one higher and every flag turned,
// keys left alone, so a read that drops or misplaces a value shows.
std::string Changed(const std::string& document) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t colon = document.find("\":"); colon != std::string::npos;
       colon = document.find("\":", colon + 2)) {
    std::size_t open = document.find_first_not_of(' ', colon + 2);
    if (open == std::string::npos || document[open] != '"') continue;
    const std::size_t close = document.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string text = document.substr(open + 1, close - open - 1);
    const bool number = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos &&
                        text.find('-', 1) == std::string::npos && text != "-";
    if (text != "True" && text != "False" && !number) continue;
    out.append(document, at, open + 1 - at);
    out += text == "True" ? "False" : text == "False" ? "True" : std::to_string(std::stoll(text) + 1);
    at = close;
  }
  out.append(document, at, std::string::npos);
  return out;
}

TEST(InHouseAdsGeneratedParser, AgreesWithTheAdvertsReaderOnTheShippedDocument) {
  const std::string shipped = Shipped("Web/InHouseAds/InHouseAdsConfig.json");
  for (const std::string& text : {shipped, Changed(shipped)}) {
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
