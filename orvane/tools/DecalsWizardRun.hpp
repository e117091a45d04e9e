#pragma once
#include <filesystem>
#include <string>

#include "engine/data/Files.hpp"

namespace orvane::tools {

// One run of the world decals wizard outside the game: loads the scene,
// runs SpawnDecals of its wizard, and writes the scene file with the new
// holders added to its roots at `output`. A failed run writes nothing.
struct DecalsWizardRun {
  std::filesystem::path dataRoot;  // empty: the game's data folder
  std::string scene;
  std::filesystem::path output;  // empty: the scene's own file
  unsigned seed = 1;

  engine::FileStatus Run() const;
};

}  // namespace orvane::tools
