#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/currencies/CurrencyStorage.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/CurrencyPackage.hpp"
#include "orvane/game/progression/PlayerProgress.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"

namespace orvane::gralmok {

class PlayerConfig;

// The one way to read and change a player's progression: experience and
// level, attributes, currencies, skill levels and slots, stats. It works on
// records it is bound to and owns none; every change is announced.
//
// A purchase stores what it bought before it announces the spend, so a
// listener that buys again on a currency change sees the new level and pays
// the next price, never the same one twice.
class PlayerRPGController {
 public:
  void Initialize(PlayerProgress* progress, PlayerSetup* setup, common::CurrencyStorage* currencies);
  static PlayerConfig* FindPlayerConfig(std::string_view skin);

  // 1 and 0 while unbound.
  int Level() const { return progress_ ? progress_->experienceStorage.ExperienceLevel() : 1; }
  int ExpPoints() const { return progress_ ? progress_->experienceStorage.ExperiencePoints() : 0; }
  // 0 at the last level.
  int ExpForNextLevel() const;
  PlayerProgress* GetPlayerProgress() const { return progress_; }
  PlayerSetup* GetPlayerSetup() const { return setup_; }
  common::CurrencyStorage* GetCurrencyStorage() const { return currencies_; }
  // The config of the setup's current skin, looked up at every read.
  PlayerConfig* GetPlayerConfig() const;
  bool IsBound() const { return progress_ && setup_ && currencies_; }

  void AddExperience(int amount);
  bool IsMaxLevel() const;

  int GetAttributeLevel(AttributeType attribute) const;
  bool IsAttributeMaxed(AttributeType attribute) const;
  bool BuyAttribute(AttributeType attribute);
  void BuyCachedAttribute();

  int GetCurrencyValue(std::string_view name);
  bool SpendCurrency(std::string_view name, int amount);
  bool AddCurrency(std::string_view name, int amount);
  void BuyCurrencyPack(const CurrencyPackage& pack);

  int GetSkillLevel(std::string_view skillID);
  bool IsSkillMaxedOut(std::string_view skillID);
  bool IsParentSkillUnlocked(std::string_view skillID);
  bool HasRequiredLevelForSkill(std::string_view skillID) const;
  bool BuySkillLevel(std::string_view skillID);
  std::string GetActiveSkill(int slot) const;
  bool SetActiveSkill(int slot, std::string_view skillID);
  bool WasSkillClickedAsNew(std::string_view skillID);
  bool SetSkillClickedAsNew(std::string_view skillID);
  std::vector<std::string> GetUpgradableSkills();
  std::vector<std::string> GetUnlockedSkillsInTree(int treeIndex);

  // The stat formula on the bound progress and the row of the config bound
  // at Initialize; 0 for a stat without a row.
  float GetStatValue(std::string_view statName) const;

  // A remote player's copy follows the room's player properties: these write
  // the records and raise the same events as the local changes do.
  void ApplyRemoteExperience(int points);
  void ApplyRemoteLevel(int level);
  void ApplyRemoteAttribute(AttributeType attribute, int level);
  void ApplyRemoteActiveSkill(int slot, std::string_view skillID);

  engine::Callbacks<int> OnExpChange;
  engine::Callbacks<int> OnLevelChange;
  engine::Callbacks<AttributeType, int> OnAttributeChange;
  engine::Callbacks<const std::string&, int> OnCurrencyChange;
  engine::Callbacks<const std::string&, int> OnSkillLevelChange;
  engine::Callbacks<int, const std::string&> OnActiveSkillChange;
  engine::Callbacks<const std::string&> OnSkillClickedAsNew;
  engine::Callbacks<AttributeType, int, const std::vector<common::Currency>&> OnAttributeBought;
  engine::Callbacks<const std::string&, int, int> OnSkillBought;
  engine::Callbacks<const CurrencyPackage&> OnCurrencyPackBought;

  AttributeType CachedAttribute() const { return cachedAttribute_; }

 private:
  int MaxLevelOf(AttributeType attribute) const;
  void RaiseCurrencyChange(std::string_view name);

  common::CurrencyStorage* currencies_ = nullptr;
  PlayerProgress* progress_ = nullptr;
  PlayerSetup* setup_ = nullptr;
  PlayerConfig* playerConfig_ = nullptr;
  AttributeType cachedAttribute_ = AttributeType::Null;
};

}  // namespace orvane::gralmok
