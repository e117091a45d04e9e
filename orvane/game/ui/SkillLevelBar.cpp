/*
 * Draws a skill level as lit pips with a text label, and can add a preview of the next level on
 * top.
 */
#include "orvane/game/ui/SkillLevelBar.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "orvane/common/application/ColorUtils.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillLevelBar);
ENGINE_TYPE(SkillLevelBar);

void SkillLevelBar::SetCurrentLevel(int level) {
  if (engine::ui::Text* label = levelLabel.Get()) label->text = std::to_string(level) + " / 10";
  for (std::size_t i = 0; i < levelPips.size(); ++i) {
    engine::ui::Image* pip = levelPips[i].Get();
    if (!pip) continue;
    // The tint is reset as well, since an earlier upgrade preview may have left this pip green.
    pip->color = engine::Color{};
    pip->SetEnabled(static_cast<int>(i) < level);
  }
}

void SkillLevelBar::SetCurrentLevelWithUpgrade(int level) {
  SetCurrentLevel(level);
  // With 10 pips, level 3 previews index 3, the fourth pip; level 10 has no pip left and stops
  // here.
  if (level < 0 || static_cast<std::size_t>(level) >= levelPips.size()) return;
  if (engine::ui::Image* next = levelPips[static_cast<std::size_t>(level)].Get()) {
    next->SetEnabled(true);
    next->color = common::ColorUtils::FromHex(engine::Color{}, "00ff60");
  }
}

}  // namespace orvane::gralmok
