#pragma once
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillData.hpp"

namespace orvane::gralmok {

// Skill data that hold only the character level each skill needs.
inline void UseRequiredSkillLevels(std::initializer_list<std::pair<const char*, float>> levels) {
  std::vector<std::shared_ptr<SkillData>> data;
  for (const auto& [id, level] : levels) {
    auto d = std::make_shared<SkillData>();
    d->SetSkillID(id);
    d->SetRequiredCharacterLevel(level);
    data.push_back(std::move(d));
  }
  SkillConfigs::Current().SetSkillData(std::move(data));
}

}  // namespace orvane::gralmok
