/*
 * Answers lookups of skill data and skill settings, each from its own source. The skill data are
 * loaded once and kept here, while the global settings, the display list and the trees are asked
 * of GameConfigManager on each call unless a setter has put a replacement in. A separate list of
 * plain pointers is gathered once from the data holders and then returned as it stands.
 */
#include "orvane/game/fighting/SkillConfigs.hpp"

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/PlayerSkillDataHolder.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {
SkillConfigs& SkillConfigs::Current() { return engine::World::Get().Service<SkillConfigs>(); }

std::shared_ptr<const SkillData> SkillConfigs::GetSkillConfig(std::string_view skillID) {
  // The flag, not the list, tells whether loading was done, so a folder without skills is not read
  // again on each lookup.
  if (!dataLoaded_) {
    data_ = engine::Resources::LoadAll<SkillData>(kSkillDataFolder);
    dataLoaded_ = true;
  }
  // If two entries share an id, the earlier one is returned.
  for (const auto& d : data_)
    if (d && d->skillID == skillID) return d;
  if (SkillTreesDataHolder* trees = SkillTreesConfig())
    if (const SkillData* basic = trees->basicAttack.Get(); basic && basic->skillID == skillID)
      return trees->basicAttack.Shared();
  return nullptr;
}

SkillGlobalConfig& SkillConfigs::GetSkillGlobalConfig() {
  // The data holder's working copy, which an imported configuration
  // document changes in place; tests may set another.
  if (global_) return *global_;
  return GameConfigManager::Instance()->Get<SkillGlobalConfig>();
}

const SkillParametersData* SkillConfigs::GetSkillParametersData() {
  if (parameters_) return parameters_.get();
  return GameConfigManager::Instance()->Find<SkillParametersData>();
}

// Can be null, so callers check it first, as GetSkillConfig does.
SkillTreesDataHolder* SkillConfigs::SkillTreesConfig() {
  if (trees_) return trees_.get();
  return GameConfigManager::Instance()->Find<SkillTreesDataHolder>();
}

const std::vector<SkillData*>& SkillConfigs::HeldSkillData() {
  if (heldBuilt_) return held_;
  // Set before the holders are asked, so they must exist by the first call: one that is absent
  // then is not asked again. The order of the appends below decides each skill's index, and with
  // it the network code.
  heldBuilt_ = true;
  if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
    held_ = holder->GetConfigs<SkillData>();
  if (common::PlayerSkillDataHolder* player = common::PlayerSkillDataHolder::Instance())
    for (SkillData* skill : player->GetConfigs<SkillData>()) held_.push_back(skill);
  if (SkillTreesDataHolder* trees = GameConfigManager::Instance()->Find<SkillTreesDataHolder>())
    if (SkillData* basic = trees->basicAttack.Get()) held_.push_back(basic);
  return held_;
}

void SkillConfigs::SetSkillData(std::vector<std::shared_ptr<SkillData>> data) {
  data_ = std::move(data);
  // Keeps GetSkillConfig from loading the folder over the list given here, even when that list is
  // empty.
  dataLoaded_ = true;
}

}  // namespace orvane::gralmok
