#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/actions/SkillConsts.hpp"
#include "orvane/game/fighting/SkillParameterData.hpp"

namespace orvane::gralmok {

// A skill's numbers. The skills code adds its actions, cooldowns and trees.
class SkillData : public engine::Asset {
 public:
  static constexpr std::string_view SKILL_CONFIG = "SKILL_CONFIG";

  std::vector<SkillParameterData> skillParameters;
  std::string castingTimeParameterName;

  // Puts the skill into a run's context as a cast does: its level, itself,
  // and every parameter at that level (into `parameters`, kept by the caller
  // for reuse).
  static void FillContext(common::ActionParams& params, const std::shared_ptr<const SkillData>& skill,
                          int level, const std::shared_ptr<common::SkillParameters>& parameters) {
    params.Set(common::SkillConsts::SKILL_LEVEL, static_cast<std::int32_t>(level));
    params.Set(SKILL_CONFIG, std::shared_ptr<const engine::Asset>(skill));
    if (!skill || !parameters) return;
    for (const SkillParameterData& p : skill->skillParameters) {
      const float value = p.GetValueAtLevel(level - 1);
      parameters->Set(p.parameterName, value);
      if (!skill->castingTimeParameterName.empty() && p.parameterName == skill->castingTimeParameterName)
        params.SetActionDuration(value);
    }
    params.Set(common::ActionParams::SKILL_CONFIG_PARAMETERS,
               std::shared_ptr<const common::SkillParameters>(parameters));
  }

  ENGINE_FIELDS(SkillData, skillParameters, castingTimeParameterName)
};

}  // namespace orvane::gralmok
