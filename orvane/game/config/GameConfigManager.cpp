#include "orvane/game/config/GameConfigManager.hpp"

#include <atomic>

// Configurations the data holder lists that nothing else in this library
// names: including them registers their types with every program.
#include "orvane/game/config/RoomDifficultySetupHolder.hpp"
#include "orvane/game/config/RoomDifficultySetupsConfig.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameConfigManager);

void GameConfigManager::Initialize() {
  if (initialized) return;
  initialized = true;
  GameplayConfig();
  PlayerGlobalConfig();
  RoomDifficultyConfig();
  NetworkRegionConfig();
}

std::size_t GameConfigManager::NextTypeIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace orvane::gralmok
