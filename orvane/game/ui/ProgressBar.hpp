#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "orvane/game/ui/DoubleStatView.hpp"

namespace orvane::gralmok {

// A value out of a maximum as the fill of an image, with an optional trailing
// image that catches up smoothly and the two numbers in a stat view. Redrawn
// after a changing write and every frame.
class ProgressBar : public engine::Component {
 public:
  float Value() const { return value; }
  void SetValue(float v);
  float Max() const { return max; }
  void SetMax(float v);
  DoubleStatView* doubleStatView() const { return doubleStat.Get(); }

  void OnFrame() override { Redraw(); }

  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Image> lerpedImage;
  float lerpStrength = 10.0f;
  engine::Ref<DoubleStatView> doubleStat;
  float value = 0.0f;
  float max = 0.0f;

 private:
  // Clamps the stored value to 0..max (for good), then draws it. A maximum of
  // 0 or less shows an empty bar.
  void Redraw();

  ENGINE_FIELDS(ProgressBar, image, lerpedImage, lerpStrength, doubleStat, value, max)
};

}  // namespace orvane::gralmok
