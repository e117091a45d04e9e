#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "log/Log.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/core/TypeNames.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/PlayerSkillDataHolder.hpp"
#include "orvane/game/config/GameplayConfig.hpp"
#include "orvane/game/config/NetworkRegionConfig.hpp"
#include "orvane/game/config/PlayerGlobalConfig.hpp"
#include "orvane/game/config/RoomDifficultySetup.hpp"

namespace orvane::gralmok {

// Configurations of subsystems built after this one. Their accessors are
// templates whose default argument is the class, so they compile where the
// caller has included it.
class EconomyConfig;
class NPCGlobalConfig;
class SkillGlobalConfig;
class GralStatsConfig;
class GameplayScenesGlobalConfig;
class SpecificNPCDataHolder;
class SkillData;
class CustomizationCharacterDataHolder;
class SkillTreesDataHolder;
class PlayerDataHolder;
class PlayerConfig;
class SkillParametersData;

// The game's access point to its configuration: the data holder's working
// copies, which loaded documents and split tests change in place, so every
// reader sees a change at once. Each configuration is taken from the holder
// once and kept for the run. One the holder lacks is absent (logged once);
// Get<T>() serves its defaults instead, for readers that cannot do without.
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
  template <class T = gralmok::EconomyConfig>
  T* EconomyConfig() {
    return Find<T>();
  }
  template <class T = gralmok::NPCGlobalConfig>
  T* NPCGlobalConfig() {
    return Find<T>();
  }
  template <class T = gralmok::SkillGlobalConfig>
  T* SkillGlobalConfig() {
    return Find<T>();
  }
  template <class T = gralmok::GralStatsConfig>
  T* GameplayStatisticsConfig() {
    return Find<T>();
  }
  template <class T = gralmok::GameplayScenesGlobalConfig>
  T* GameplayScenesGlobalConf() {
    return Find<T>();
  }
  template <class T = gralmok::SpecificNPCDataHolder>
  T* SpecificNPCDataHolder() {
    return Find<T>();
  }
  template <class T = gralmok::CustomizationCharacterDataHolder>
  T* CustomizationCharacterDataHolder() {
    return Find<T>();
  }
  template <class T = gralmok::SkillTreesDataHolder>
  T* SkillTreesConfig() {
    return Find<T>();
  }
  template <class T = gralmok::PlayerDataHolder>
  T* PlayerDataHolder() {
    return Find<T>();
  }
  template <class T = gralmok::SkillParametersData>
  T* SkillParametersData() {
    return Find<T>();
  }

  // Every skill's data: the data holder's, then the player skill holder's,
  // then the skill trees' basic attack. Built once.
  template <class S = gralmok::SkillData, class Trees = gralmok::SkillTreesDataHolder>
  const std::vector<S*>& SkillConfigs();
  // The first skill of SkillConfigs with that id (exact), or null.
  template <class S = gralmok::SkillData, class Trees = gralmok::SkillTreesDataHolder>
  S* GetSkillConfig(std::string_view skillID);
  // The player data holder's list, or null without one.
  template <class P = gralmok::PlayerConfig, class Holder = gralmok::PlayerDataHolder>
  std::vector<P>* PlayerConfigs();
  // The first player configuration of that character type (exact), or null.
  template <class P = gralmok::PlayerConfig, class Holder = gralmok::PlayerDataHolder>
  P* GetPlayerConfig(std::string_view characterType);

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
  bool skillConfigsBuilt_ = false;
  std::vector<gralmok::SkillData*> skillConfigs;
  std::vector<Slot> slots_;
  std::vector<std::shared_ptr<engine::Asset>> owned_;
};

template <class S, class Trees>
const std::vector<S*>& GameConfigManager::SkillConfigs() {
  Initialize();
  if (!skillConfigsBuilt_) {
    skillConfigsBuilt_ = true;
    if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
      skillConfigs = holder->GetConfigs<S>();
    if (common::PlayerSkillDataHolder* player = common::PlayerSkillDataHolder::Instance())
      for (S* skill : player->GetConfigs<S>()) skillConfigs.push_back(skill);
    if (Trees* trees = SkillTreesConfig<Trees>())
      if (S* basic = trees->basicAttack.Get()) skillConfigs.push_back(basic);
  }
  return skillConfigs;
}

template <class S, class Trees>
S* GameConfigManager::GetSkillConfig(std::string_view skillID) {
  for (S* skill : SkillConfigs<S, Trees>())
    if (skill->SkillID() == skillID) return skill;
  return nullptr;
}

template <class P, class Holder>
std::vector<P>* GameConfigManager::PlayerConfigs() {
  Holder* holder = PlayerDataHolder<Holder>();
  return holder ? &holder->PlayerConfigList() : nullptr;
}

template <class P, class Holder>
P* GameConfigManager::GetPlayerConfig(std::string_view characterType) {
  if (std::vector<P>* configs = PlayerConfigs<P, Holder>())
    for (P& config : *configs)
      if (config.CharacterType() == characterType) return &config;
  return nullptr;
}

}  // namespace orvane::gralmok
