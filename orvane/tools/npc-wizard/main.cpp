// Makes a new animal of its art and saves it:
//   npc-wizard --name NAME --tier N --out DIR [--data DIR]
//              --model PATH... [--material PATH...] [--clip PATH...]
// Paths are resource paths ("NPC/Wizard/Wolf/Models/Wolf_LOD0"); each flag
// may be given more than once. The wizard's standing messages are printed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "orvane/tools/animals/NPCWizardRun.hpp"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: npc-wizard --name NAME --tier N --out DIR [--data DIR] --model PATH... "
               "[--material PATH...] [--clip PATH...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  orvane::gralmok::NPCWizardRun run;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--name") {
      run.name = value;
    } else if (arg == "--tier") {
      char* end = nullptr;
      const long tier = std::strtol(value, &end, 10);
      if (end == value || *end != '\0') return Usage();
      run.tier = static_cast<std::int32_t>(tier);
    } else if (arg == "--out") {
      run.output = value;
    } else if (arg == "--data") {
      run.dataRoot = value;
    } else if (arg == "--model") {
      run.models.emplace_back(value);
    } else if (arg == "--material") {
      run.materials.emplace_back(value);
    } else if (arg == "--clip") {
      run.clips.emplace_back(value);
    } else {
      return Usage();
    }
  }
  if (run.output.empty() || run.models.empty()) return Usage();
  const engine::FileStatus status = run.Run();
  for (const std::string& message : run.messages) std::printf("%s\n", message.c_str());
  if (!status.Ok()) {
    std::fprintf(stderr, "npc-wizard: %s\n", status.error.c_str());
    return 1;
  }
  std::printf("saved %s in %s\n", run.name.c_str(), run.output.string().c_str());
  return 0;
}
