#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/SkillGlobalConfig.hpp"
#include "orvane/game/fighting/SkillParametersData.hpp"
#include "orvane/game/fighting/SkillTreesDataHolder.hpp"

namespace orvane::gralmok {

// The skills' part of the configuration, one per world: every skill's data,
// the global skill settings, the display list and the skill trees. All but
// the skill data are the data holder's working copies through
// GameConfigManager (which the backend import changes in place); the skill
// data are read from their shipped folder on first use. Tests replace them
// through the setters.
class SkillConfigs {
 public:
  static constexpr const char* kSkillDataFolder = "Skills/Data";
  static constexpr const char* kGlobalConfigPath = "Configs/SkillGlobalConfig";

  static SkillConfigs& Current();

  // The data of the skill with that id: the shipped skill data, then the
  // basic attack's data of the skill trees; null when none has it.
  std::shared_ptr<const SkillData> GetSkillConfig(std::string_view skillID);
  SkillGlobalConfig& GetSkillGlobalConfig();
  const SkillParametersData* GetSkillParametersData();
  SkillTreesDataHolder* SkillTreesConfig();
  // Every skill's data that the data holders list: the data holder's, then
  // the player skill holder's, then the skill trees' basic attack. Built on
  // first use; the network codes of skills are indices into it.
  const std::vector<SkillData*>& HeldSkillData();

  void SetSkillData(std::vector<std::shared_ptr<SkillData>> data);
  void SetSkillGlobalConfig(std::shared_ptr<SkillGlobalConfig> c) { global_ = std::move(c); }
  void SetSkillParametersData(std::shared_ptr<SkillParametersData> d) { parameters_ = std::move(d); }
  void SetSkillTreesConfig(std::shared_ptr<SkillTreesDataHolder> h) { trees_ = std::move(h); }

 private:
  std::vector<std::shared_ptr<SkillData>> data_;
  bool dataLoaded_ = false;
  std::shared_ptr<SkillGlobalConfig> global_;
  std::shared_ptr<SkillParametersData> parameters_;
  std::shared_ptr<SkillTreesDataHolder> trees_;
  std::vector<SkillData*> held_;
  bool heldBuilt_ = false;
};

}  // namespace orvane::gralmok
