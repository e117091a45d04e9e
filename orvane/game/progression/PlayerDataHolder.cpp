/*
 * Both static lookups ask the configuration manager for the holder anew on each call. The pointers
 * they return lead into the holder's own list, so adding or removing characters can invalidate
 * them.
 */
#include "orvane/game/progression/PlayerDataHolder.hpp"

#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerDataHolder);

std::vector<PlayerConfig>* PlayerDataHolder::PlayerConfigs() {
  PlayerDataHolder* holder = GameConfigManager::Instance()->Find<PlayerDataHolder>();
  return holder ? &holder->PlayerConfigList() : nullptr;
}

PlayerConfig* PlayerDataHolder::GetPlayerConfig(std::string_view characterType) {
  PlayerDataHolder* holder = GameConfigManager::Instance()->Find<PlayerDataHolder>();
  return holder ? holder->FindPlayerConfig(characterType) : nullptr;
}

}  // namespace orvane::gralmok
