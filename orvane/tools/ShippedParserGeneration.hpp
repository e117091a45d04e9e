#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "orvane/tools/CloudDataParserGenerator.hpp"

namespace orvane::tools {

// The generator set up for the documents the game ships: the classes of
// every registered document config, the configuration and split-test
// members in the parser's document order, and the player save. A program
// that uses it links the libraries whose configs it should see.
class ShippedParserGeneration {
 public:
  // The generated parser kept in the repository, relative to its root.
  static constexpr std::string_view kCheckedInFile = "data/cloud/generated/CloudDataParserGenerated.hpp";

  static void Configure(CloudDataParserGenerator& generator);
  // Runs the generator and returns the full parser's text, or nothing when
  // the run failed (generator.Errors() says why).
  static std::vector<std::string> Generate(CloudDataParserGenerator& generator);

  // The custom-data parser of the in-house advert document, generated next
  // to the full parser (its object key names the file and the class).
  static constexpr std::string_view kInHouseAdsKey = "data/cloud/generated/InHouseAdsConfig";
  static constexpr std::string_view kInHouseAdsParser = "InHouseAdsConfigParser";
  static constexpr std::string_view kInHouseAdsFile = "data/cloud/generated/InHouseAdsConfigParser.hpp";
  static void ConfigureInHouseAds(CloudDataParserGenerator& generator);
  static std::vector<std::string> GenerateInHouseAds(CloudDataParserGenerator& generator);
};

}  // namespace orvane::tools
