#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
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
// copies, which loaded documents and split tests change in place, so every
// reader sees a change at once. Each configuration is taken from the holder
// once and kept for the run. One the holder lacks is absent (logged once);
// Get<T>() serves its defaults instead, for readers that cannot do without.
// Configurations of the areas built after this one are asked for by their
// type (Find<EconomyConfig>()), which those areas name themselves.
class GameConfigManager : public common::SingletonBehaviour<GameConfigManager> {
 public:
  GameConfigManager() = default;
  GameConfigManager(const GameConfigManager& o) : SingletonBehaviour(o) {}
  GameConfigManager& operator=(const GameConfigManager&) { return *this; }

  void OnCreate() override { Initialize(); }
  // Takes this folder's configurations; the others are taken on first ask.
  void Initialize();

  gralmok::GameplayConfig* GameplayConfig() { return Find<gralmok::GameplayConfig>(); }
  gralmok::PlayerGlobalConfig* PlayerGlobalConfig() { return Find<gralmok::PlayerGlobalConfig>(); }
  gralmok::RoomDifficultySetup* RoomDifficultyConfig() { return Find<gralmok::RoomDifficultySetup>(); }
  gralmok::NetworkRegionConfig* NetworkRegionConfig() { return Find<gralmok::NetworkRegionConfig>(); }
  // The holder's configuration of that type, or null (logged once).
  template <class T>
  T* Find() {
    Initialize();
    Slot& slot = SlotOf(TypeIndex<T>());
    if (!slot.taken) Take<T>(slot);
    return static_cast<T*>(slot.config);
  }
  // The same, or its defaults when the holder has none.
  template <class T>
  T& Get() {
    if (T* config = Find<T>()) return *config;
    Slot& slot = SlotOf(TypeIndex<T>());
    auto made = std::make_shared<T>();
    slot.config = made.get();
    owned_.push_back(std::move(made));
    return *static_cast<T*>(slot.config);
  }
  // Replaces the configuration of one type (tests, tools); null takes the
  // data holder's again.
  template <class T>
  void Set(std::shared_ptr<T> config) {
    Slot& slot = SlotOf(TypeIndex<T>());
    slot.config = config.get();
    slot.taken = config != nullptr;
    if (config) owned_.push_back(std::move(config));
  }

 private:
  struct Slot {
    engine::Asset* config = nullptr;
    bool taken = false;
  };

  template <class T>
  void Take(Slot& slot) {
    slot.taken = true;
    common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
    slot.config = holder ? holder->GetConfig<T>() : nullptr;
    if (!slot.config)
      logging::Error("config", "GameConfigManager: the data holder has no {}",
                     common::SimpleTypeName(typeid(T)));
  }
  Slot& SlotOf(std::size_t index) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
  }
  static std::size_t NextTypeIndex();
  template <class T>
  static std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
  }

  bool initialized = false;
  std::vector<Slot> slots_;
  std::vector<std::shared_ptr<engine::Asset>> owned_;
};

}  // namespace orvane::gralmok
