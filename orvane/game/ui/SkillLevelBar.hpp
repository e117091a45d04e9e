#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// A skill level as a row of pips, one per level, with "N / 10" beside it.
class SkillLevelBar : public engine::Component {
 public:
  // Pips below the level shown in white, the rest hidden.
  void SetCurrentLevel(int level);
  // The same, with the pip an upgrade would add shown in green.
  void SetCurrentLevelWithUpgrade(int level);

  std::vector<engine::Ref<engine::ui::Image>> levelPips;
  engine::Ref<engine::ui::Text> levelLabel;

  ENGINE_FIELDS(SkillLevelBar, levelPips, levelLabel)
};

}  // namespace orvane::gralmok
