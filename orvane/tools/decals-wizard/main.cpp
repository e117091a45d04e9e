// Dresses a scene's ground with decals and writes the scene back:
//   decals-wizard SCENE [--data DIR] [--out FILE] [--seed N]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "orvane/tools/DecalsWizardRun.hpp"

int main(int argc, char** argv) {
  orvane::tools::DecalsWizardRun run;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option takes the next argument through ++i. One given last has no value, matches no
    // branch and ends in the usage text.
    const bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      run.dataRoot = argv[++i];
    } else if (arg == "--out" && hasValue) {
      run.output = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      // Read in base 10: "12x" gives 12, and text without a leading number gives 0.
      run.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (!arg.starts_with("--") && run.scene.empty()) {
      // Only the first bare argument becomes the scene; a second one goes to the usage branch.
      run.scene = std::string(arg);
    } else {
      std::fprintf(stderr, "usage: decals-wizard SCENE [--data DIR] [--out FILE] [--seed N]\n");
      return 2;
    }
  }
  if (run.scene.empty()) {
    std::fprintf(stderr, "usage: decals-wizard SCENE [--data DIR] [--out FILE] [--seed N]\n");
    return 2;
  }
  // Exit codes: 2 for bad arguments, 1 for a failed run, 0 when done.
  const engine::FileStatus status = run.Run();
  if (!status.Ok()) {
    std::fprintf(stderr, "decals-wizard: %s\n", status.error.c_str());
    return 1;
  }
  return 0;
}
