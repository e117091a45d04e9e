#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "log/Log.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/core/TypeNames.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/config/GameplayConfig.hpp"
#include "orvane/game/config/NetworkRegionConfig.hpp"
#include "orvane/game/config/PlayerGlobalConfig.hpp"
#include "orvane/game/config/RoomDifficultySetup.hpp"

namespace orvane::gralmok {

// The game's access point to its configuration: the data holder's working
// copies, which a configuration import changes in place. Each type is looked
// up once and kept; a type the holder lacks is logged once and served with
// its defaults, so a broken data set degrades instead of crashing.
class GameConfigManager : public common::SingletonBehaviour<GameConfigManager> {
 public:
  GameConfigManager() = default;
  GameConfigManager(const GameConfigManager& o) : SingletonBehaviour(o) {}
  GameConfigManager& operator=(const GameConfigManager&) { return *this; }

  template <class T>
  T& Get() {
    engine::Asset*& cached = Slot(TypeIndex<T>());
    if (!cached) cached = Resolve<T>();
    return static_cast<T&>(*cached);
  }
  // Replaces the configuration of one type (tests, tools); null goes back
  // to the data holder's.
  template <class T>
  void Set(std::shared_ptr<T> config) {
    Slot(TypeIndex<T>()) = config.get();
    if (config) owned_.push_back(std::move(config));
  }

  PlayerGlobalConfig& GetPlayerGlobalConfig() { return Get<PlayerGlobalConfig>(); }
  GameplayConfig& GetGameplayConfig() { return Get<GameplayConfig>(); }
  NetworkRegionConfig& GetNetworkRegionConfig() { return Get<NetworkRegionConfig>(); }
  // The default set of room difficulties.
  RoomDifficultySetup& RoomDifficultyConfig() { return Get<RoomDifficultySetup>(); }
  void SetPlayerGlobalConfig(std::shared_ptr<PlayerGlobalConfig> c) { Set(std::move(c)); }
  void SetGameplayConfig(std::shared_ptr<GameplayConfig> c) { Set(std::move(c)); }
  void SetNetworkRegionConfig(std::shared_ptr<NetworkRegionConfig> c) { Set(std::move(c)); }

 private:
  template <class T>
  T* Resolve() {
    if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
      if (T* config = holder->GetConfig<T>()) return config;
    logging::Warn("config", "GameConfigManager: the data holder has no {}; its defaults are used",
                  common::SimpleTypeName(typeid(T)));
    auto made = std::make_shared<T>();
    T* raw = made.get();
    owned_.push_back(std::move(made));
    return raw;
  }
  engine::Asset*& Slot(std::size_t index) {
    if (index >= cache_.size()) cache_.resize(index + 1, nullptr);
    return cache_[index];
  }
  static std::size_t NextTypeIndex();
  template <class T>
  static std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
  }

  std::vector<engine::Asset*> cache_;
  std::vector<std::shared_ptr<engine::Asset>> owned_;
};

}  // namespace orvane::gralmok
