#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/ScriptableData.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"

namespace orvane::common {

// Lists the skill data of the player's skills and hands out working copies
// of them, made once on the first lookup.
class PlayerSkillDataHolder : public SingletonDataAsset<PlayerSkillDataHolder> {
 public:
  static constexpr std::string_view PATH = "SkillConfigs/Static/GlobalConfigs/PlayerSkillDataHolder";
  static PlayerSkillDataHolder* Instance() { return LoadInstance(PATH); }

  void Initialize() {
    if (initialized) return;
    configInstances = {};
    configInstances.reserve(configs.size());
    for (const ScriptableData& entry : configs) configInstances.push_back(entry.Clone());
    initialized = true;
  }
  // Every working copy that is a T, in authoring order.
  template <class T>
  std::vector<T*> GetConfigs() {
    Initialize();
    return AssetsOf<T>(configInstances);
  }

  std::vector<ScriptableData> configs;
  std::vector<ScriptableData> configInstances;

 private:
  bool initialized = false;

  ENGINE_FIELDS(PlayerSkillDataHolder, configs)
};

}  // namespace orvane::common
