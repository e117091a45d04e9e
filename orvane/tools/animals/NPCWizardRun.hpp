#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Files.hpp"

namespace orvane::gralmok {

// One run of the animal wizard outside the game: a new animal of the given
// art (resource paths of models, materials and clips), named and tiered,
// processed over frames and saved under `output`. The validator's messages
// that still stand before saving are collected in `messages`, in the order
// the message line shows them.
struct NPCWizardRun {
  std::filesystem::path dataRoot;  // empty: the game's data folder
  std::vector<std::string> models;
  std::vector<std::string> materials;
  std::vector<std::string> clips;
  std::string name;
  std::int32_t tier = -1;
  std::filesystem::path output;  // the folder the animal's folder is made in
  int maxFrames = 10;            // frames given to processing before saving anyway

  std::vector<std::string> messages;

  engine::FileStatus Run();
};

}  // namespace orvane::gralmok
