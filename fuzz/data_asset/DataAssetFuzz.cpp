// A data file as the game loads it: any "$type" the game registers (data
// assets, templates, behaviour trees), read into its asset or refused with a
// log line.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    auto r = std::filesystem::temp_directory_path() / ("fuzz-data-asset-" + std::to_string(::getpid()));
    std::filesystem::create_directories(r / "Resources");
    return r;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    logging::SetLevel(logging::Level::Off);
    return true;
  }();
  (void)quiet;
  {
    std::ofstream out(Root() / "Resources" / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::World world;
  engine::World::Scope scope{world};
  engine::Resources& resources = engine::Resources::Of(world);
  resources.SetDataRoot(Root());
  resources.Get("Fuzz", engine::AssetTypeOf<engine::Asset>());
  return 0;
}
