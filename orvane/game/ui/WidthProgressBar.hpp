#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/RectTransform.hpp"
#include "orvane/game/ui/DoubleStatView.hpp"

namespace orvane::gralmok {

// A value out of a maximum as the width of an element: its right anchor
// moves to the fraction, so a bar anchored at its parent's left edge spans
// that share of the parent. The stat view shows both as whole numbers.
class WidthProgressBar : public engine::Component {
 public:
  float Value() const { return value; }
  void SetValue(float v);
  float Max() const { return max; }
  void SetMax(float v);

  engine::Ref<engine::ui::RectTransform> progress;
  engine::Ref<DoubleStatView> doubleStatView;
  float max = 0.0f;
  float value = 0.0f;

 private:
  void Redraw();

  ENGINE_FIELDS(WidthProgressBar, progress, doubleStatView, max, value)
};

}  // namespace orvane::gralmok
