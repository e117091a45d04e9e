#pragma once
#include <memory>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/GameplayConfig.hpp"
#include "orvane/game/config/NetworkRegionConfig.hpp"
#include "orvane/game/config/PlayerGlobalConfig.hpp"

namespace orvane::gralmok {

// The current configuration. Until the cloud documents are read it is the
// shipped one ("Configs/PlayerGlobalConfig", "Configs/GameplayConfig",
// "Configs/NetworkRegionConfig"), or the defaults when they are missing.
class GameConfigManager : public common::SingletonBehaviour<GameConfigManager> {
 public:
  GameConfigManager() = default;
  GameConfigManager(const GameConfigManager& o) : SingletonBehaviour(o) {}
  GameConfigManager& operator=(const GameConfigManager&) { return *this; }

  PlayerGlobalConfig& GetPlayerGlobalConfig();
  GameplayConfig& GetGameplayConfig();
  NetworkRegionConfig& GetNetworkRegionConfig();
  void SetPlayerGlobalConfig(std::shared_ptr<PlayerGlobalConfig> c) { player_ = std::move(c); }
  void SetGameplayConfig(std::shared_ptr<GameplayConfig> c) { gameplay_ = std::move(c); }
  void SetNetworkRegionConfig(std::shared_ptr<NetworkRegionConfig> c) { regions_ = std::move(c); }

 private:
  std::shared_ptr<PlayerGlobalConfig> player_;
  std::shared_ptr<GameplayConfig> gameplay_;
  std::shared_ptr<NetworkRegionConfig> regions_;
};

}  // namespace orvane::gralmok
