#include "orvane/game/fighting/SkillConfigs.hpp"

#include <filesystem>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {
namespace {
// A missing optional resource is not an error worth a log line per world.
template <class T>
std::shared_ptr<T> LoadIfShipped(const char* path) {
  engine::Resources& resources = engine::Resources::Current();
  if (!resources.IsCached(path) &&
      !std::filesystem::exists(resources.ResourceRoot() / (std::string(path) + ".json")))
    return nullptr;
  return resources.Get<T>(path);
}
}  // namespace

SkillConfigs& SkillConfigs::Current() { return engine::World::Get().Service<SkillConfigs>(); }

std::shared_ptr<const SkillData> SkillConfigs::GetSkillConfig(std::string_view skillID) {
  if (!dataLoaded_) {
    data_ = engine::Resources::LoadAll<SkillData>(kSkillDataFolder);
    dataLoaded_ = true;
  }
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
  if (!parameters_ && !parametersTried_) {
    parameters_ = LoadIfShipped<SkillParametersData>(kParametersDataPath);
    parametersTried_ = true;
  }
  return parameters_.get();
}

SkillTreesDataHolder* SkillConfigs::SkillTreesConfig() {
  if (!trees_ && !treesTried_) {
    trees_ = LoadIfShipped<SkillTreesDataHolder>(kSkillTreesPath);
    treesTried_ = true;
  }
  return trees_.get();
}

void SkillConfigs::SetSkillData(std::vector<std::shared_ptr<SkillData>> data) {
  data_ = std::move(data);
  dataLoaded_ = true;
}

}  // namespace orvane::gralmok
