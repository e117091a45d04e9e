/*
 * Turns a pointer position into a fraction of the drawn width, then into a value; both pointer and
 * code changes end in SetValue.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_TYPE(Slider);

void Slider::SetValue(float v, bool notify) {
  if (!std::isfinite(v)) return;
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // An unchanged value raises no callback, so a drag within one whole step stays silent.
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float n) {
  // Also works reversed: from 10 to 0, a fraction of 0.25 gives 7.5.
  SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::FollowPointer(const PointerEvent& e) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->ScreenRect();
  if (r.width <= 0.0f) return;
  SetNormalizedValue((e.position.x - r.x) / r.width);
}

}  // namespace engine::ui
