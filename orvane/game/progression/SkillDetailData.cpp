/*
 * Gathers one skill's display values from the main player's controller, the skill tree, the skill
 * configuration, the price list and the localised texts. Level, price, lock state and
 * affordability are taken at the moment of the call and do not follow later changes, so the data
 * has to be built again after a level-up or a change of balance.
 */
#include "orvane/game/progression/SkillDetailData.hpp"

#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/SkillPrices.hpp"

namespace orvane::gralmok {

const SkillDetailData& SkillDetailData::Empty() {
  static const SkillDetailData empty;
  return empty;
}

SkillDetailData SkillDetailData::Build(const std::string& skillID, int slot) {
  PlayerRPGController& player = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  SkillDetailData d;
  d.slotIndex = slot;
  const SkillTreeNode* node = SkillTreeController::Instance()->FindSkillNode(skillID);
  // The node's own ID serves for the lookups below; without a node the ID is used as passed and
  // the icon stays empty.
  d.skillID = node ? node->ID() : skillID;
  d.level = player.GetSkillLevel(d.skillID);
  d.maxLevel = SkillConfigs::Current().GetSkillGlobalConfig().MaxSkillLevel();
  // At level 3 this asks for the price of level 4. Past the end of the price list the answer is 0,
  // so 0 does not by itself mean a free level.
  d.nextLevelPrice = SkillPrices::GetSkillPrice(d.level + 1, d.skillID);
  d.skillData = SkillConfigs::Current().GetSkillConfig(d.skillID);
  d.displayName = common::LocalizationController::GetLocalizedString(d.skillID + "Name");
  d.description = common::LocalizationController::GetLocalizedString(d.skillID + "Description");
  if (node) d.icon = node->IconNormal();
  // Locks matter only before the first level. The level requirement is tested first, so a skill
  // that fails both tests shows LevelLocked.
  if (d.level < 1) {
    if (!player.HasRequiredLevelForSkill(d.skillID))
      d.lockState = SkillLockState::LevelLocked;
    else if (!player.IsParentSkillUnlocked(d.skillID))
      d.lockState = SkillLockState::PreviousLocked;
  }
  const common::CurrencyStorage* currencies = player.GetCurrencyStorage();
  d.canAffordNextLevel = currencies && SkillPrices::CanAffordSkill(d.level + 1, d.skillID, *currencies);
  return d;
}

}  // namespace orvane::gralmok
