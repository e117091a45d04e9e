// Regenerates the document parser from the field declarations:
//   parser-generator [--root DIR]
// writes DIR/data/cloud/generated/CloudDataParserGenerated.hpp (DIR: the
// current folder). Exits 1, writing nothing, when the run meets a problem.
#include <cstdio>
#include <string>
#include <string_view>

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
  orvane::tools::CloudDataParserGenerator generator;
  orvane::tools::ShippedParserGeneration::Configure(generator);
  const auto text = orvane::tools::ShippedParserGeneration::Generate(generator);
  if (!generator.Ok()) {
    for (const std::string& error : generator.Errors())
      std::fprintf(stderr, "parser-generator: %s\n", error.c_str());
    return 1;
  }
  const std::string file = root + "/" + std::string(orvane::tools::ShippedParserGeneration::kCheckedInFile);
  const engine::FileStatus status = orvane::tools::CloudParserDataFileWrite::WriteLines(file, text);
  if (!status.Ok()) {
    std::fprintf(stderr, "parser-generator: %s\n", status.error.c_str());
    return 1;
  }
  std::printf("wrote %s\n", file.c_str());
  return 0;
}
