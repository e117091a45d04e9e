#include "orvane/game/config/GameConfigManager.hpp"

#include "engine/data/Resources.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameConfigManager);

namespace {
template <class T>
std::shared_ptr<T> LoadOrDefault(const char* path) {
  if (engine::Resources::Current().IsCached(path) ||
      std::filesystem::exists(engine::Resources::Current().ResourceRoot() / (std::string(path) + ".json")))
    if (auto loaded = engine::Resources::Load<T>(path)) return loaded;
  return std::make_shared<T>();
}
}  // namespace

PlayerGlobalConfig& GameConfigManager::GetPlayerGlobalConfig() {
  if (!player_) player_ = LoadOrDefault<PlayerGlobalConfig>("Configs/PlayerGlobalConfig");
  return *player_;
}

GameplayConfig& GameConfigManager::GetGameplayConfig() {
  if (!gameplay_) gameplay_ = LoadOrDefault<GameplayConfig>("Configs/GameplayConfig");
  return *gameplay_;
}

NetworkRegionConfig& GameConfigManager::GetNetworkRegionConfig() {
  if (!regions_) regions_ = LoadOrDefault<NetworkRegionConfig>("Configs/NetworkRegionConfig");
  return *regions_;
}

}  // namespace orvane::gralmok
