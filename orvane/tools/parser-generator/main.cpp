// Regenerates the document parser from the field declarations:
//   parser-generator [--root DIR]
// writes DIR/data/cloud/generated/CloudDataParserGenerated.hpp and the
// in-house advert document's InHouseAdsConfigParser.hpp beside it (DIR: the
// current folder). Exits 1, writing nothing, when the run meets a problem.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/tools/CloudParserDataFileWrite.hpp"
#include "orvane/tools/ShippedParserGeneration.hpp"

int main(int argc, char** argv) {
  std::string root = ".";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else {
      std::fprintf(stderr, "usage: parser-generator [--root DIR]\n");
      return 2;
    }
  }
  using orvane::tools::ShippedParserGeneration;
  struct Output {
    std::string_view file;
    void (*configure)(orvane::tools::CloudDataParserGenerator&);
    std::vector<std::string> (*generate)(orvane::tools::CloudDataParserGenerator&);
  };
  const Output outputs[] = {
      {ShippedParserGeneration::kCheckedInFile, &ShippedParserGeneration::Configure,
       &ShippedParserGeneration::Generate},
      {ShippedParserGeneration::kInHouseAdsFile, &ShippedParserGeneration::ConfigureInHouseAds,
       &ShippedParserGeneration::GenerateInHouseAds},
  };
  // Both runs first, so a failing one leaves every file as it was.
  std::vector<std::vector<std::string>> texts;
  for (const Output& output : outputs) {
    orvane::tools::CloudDataParserGenerator generator;
    output.configure(generator);
    texts.push_back(output.generate(generator));
    if (!generator.Ok()) {
      for (const std::string& error : generator.Errors())
        std::fprintf(stderr, "parser-generator: %s\n", error.c_str());
      return 1;
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string file = root + "/" + std::string(outputs[i].file);
    const engine::FileStatus status = orvane::tools::CloudParserDataFileWrite::WriteLines(file, texts[i]);
    if (!status.Ok()) {
      std::fprintf(stderr, "parser-generator: %s\n", status.error.c_str());
      return 1;
    }
    std::printf("wrote %s\n", file.c_str());
  }
  return 0;
}
