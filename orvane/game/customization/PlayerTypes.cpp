/*
 * Forwards each read to the player data holder or the save manager and caches nothing, so callers
 * get the choice as it stands at the call.
 */
#include "orvane/game/customization/PlayerTypes.hpp"

#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

std::vector<PlayerConfig>* PlayerTypes::Configs() { return PlayerDataHolder::PlayerConfigs(); }

PlayerSetup* PlayerTypes::MainSetup() {
  return PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup();
}

std::string PlayerTypes::SelectedSkin() {
  const PlayerSetup* setup = MainSetup();
  return setup ? setup->SelectedSkin() : std::string();
}

}  // namespace orvane::gralmok
