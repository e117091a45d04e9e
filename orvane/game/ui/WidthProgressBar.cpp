/*
 * Redraws the stat view and the bar when the value or the maximum changes; setting an equal number
 * does nothing.
 */
#include "orvane/game/ui/WidthProgressBar.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/values/FloatRounding.hpp"
#include "orvane/game/ui/BarFraction.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(WidthProgressBar);
ENGINE_TYPE(WidthProgressBar);

void WidthProgressBar::SetValue(float v) {
  if (v == value) return;
  value = v;
  Redraw();
}

void WidthProgressBar::SetMax(float v) {
  if (v == max) return;
  max = v;
  Redraw();
}

void WidthProgressBar::Redraw() {
  // The clamped result replaces the stored value, so whatever is cut off here does not come back
  // when max is raised later.
  value = ClampToBar(value, max);
  if (DoubleStatView* stat = doubleStatView.Get()) {
    stat->SetValue1(common::FloatRounding::RoundDecimals(value, 0));
    stat->SetValue2(common::FloatRounding::RoundDecimals(max, 0));
  }
  if (engine::ui::RectTransform* bar = progress.Get())
    bar->SetAnchorMax({BarFraction(value, max), bar->AnchorMax().y});
}

}  // namespace orvane::gralmok
