#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/ui/DoubleStatView.hpp"
#include "orvane/game/ui/SkillParameterRow.hpp"

namespace orvane::gralmok {

// A fixed set of row views; their number is the most parameters it shows.
class DetailedSkillParametersContainer : public engine::Component {
 public:
  // Rows beyond the views are dropped with a warning; views beyond the rows
  // are switched off.
  void RefreshAttributes(const std::vector<SkillParameterRow>& rows);

  std::vector<engine::Ref<DoubleStatView>> parameters;

  ENGINE_FIELDS(DetailedSkillParametersContainer, parameters)
};

}  // namespace orvane::gralmok
