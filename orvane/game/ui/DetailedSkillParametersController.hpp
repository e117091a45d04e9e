#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/SkillDetailData.hpp"
#include "orvane/game/ui/DetailedSkillParametersContainer.hpp"
#include "orvane/game/ui/SkillParameterRow.hpp"

namespace orvane::gralmok {

// Turns a skill's displayed parameters into rows: the value at the level
// shown (level 1 before the first purchase) and, while a next level can be
// bought, what it changes.
class DetailedSkillParametersController : public engine::Component {
 public:
  void RefreshAttributes(const SkillDetailData& data);
  const std::vector<SkillParameterRow>& Rows() const { return rows_; }

  engine::Ref<DetailedSkillParametersContainer> parametersContainer;

  ENGINE_FIELDS(DetailedSkillParametersController, parametersContainer)

 private:
  std::vector<SkillParameterRow> rows_;
};

}  // namespace orvane::gralmok
