#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// A player's look and name; the skin names the player's character config.
struct PlayerSetup {
  static constexpr const char* DEFAULT_SKIN = "BasicSkin";

  const std::string& SelectedSkin() const { return selectedSkin; }
  void SetSelectedSkin(std::string v) { selectedSkin = std::move(v); }
  int Gender() const { return gender; }
  void SetGender(int v) { gender = v; }
  const std::string& Name() const { return name; }
  void SetName(std::string v) { name = std::move(v); }

  std::string selectedSkin = DEFAULT_SKIN;
  int gender = 0;
  std::string name;

  ENGINE_FIELDS(PlayerSetup, selectedSkin, gender, name)
};

}  // namespace orvane::gralmok
