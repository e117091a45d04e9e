/*
 * Keeps a clamped value and draws it as a fill, a trailing fill and two numbers, all from Redraw.
 */
#include "orvane/game/ui/ProgressBar.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/ui/BarFraction.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ProgressBar);
ENGINE_TYPE(ProgressBar);

void ProgressBar::SetValue(float v) {
  if (v == value) return;
  value = v;
  Redraw();
}

void ProgressBar::SetMax(float v) {
  if (v == max) return;
  max = v;
  Redraw();
}

void ProgressBar::Redraw() {
  value = ClampToBar(value, max);
  // Rewriting the stat view rebuilds its texts: only when its numbers change.
  if (DoubleStatView* stat = doubleStat.Get(); stat && (stat->Value1() != value || stat->Value2() != max))
    stat->SetValues(value, max);
  const float fill = BarFraction(value, max);
  if (engine::ui::Image* i = image.Get()) i->SetFillAmount(fill);
  if (engine::ui::Image* trail = lerpedImage.Get()) {
    // With strength 10 and a frame of 0.016 s the step is 0.16, so a trail at 0.5 heading for 1.0
    // moves to 0.58. The clamp stops a long frame from overshooting.
    const float step = std::clamp(lerpStrength * GetWorld().GetTime().deltaTime, 0.0f, 1.0f);
    trail->SetFillAmount(trail->FillAmount() + (fill - trail->FillAmount()) * step);
  }
}

}  // namespace orvane::gralmok
