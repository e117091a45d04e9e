#pragma once
#include <string>
#include <vector>

namespace orvane::gralmok {

class PlayerConfig;
struct PlayerSetup;

// The customisation widgets' shared reads: the player configurations in
// their configuration order, and the main player's saved choices.
struct PlayerTypes {
  // Null without a player data holder.
  static std::vector<PlayerConfig>* Configs();
  // Null before the main player has a setup.
  static PlayerSetup* MainSetup();
  // The saved skin of the main player; empty without a setup.
  static std::string SelectedSkin();
};

}  // namespace orvane::gralmok
