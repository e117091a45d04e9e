#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The player's region choice, a record of the player save ("NetworkSetup"
// with the string "SelectedRegion"); only the save reads and writes it.
struct NetworkSetup {
  std::string SelectedRegion;

  ENGINE_FIELDS(NetworkSetup, SelectedRegion)
};

}  // namespace orvane::gralmok
