#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace orvane::gralmok {

// Glides a horizontal scroll list to an item: the content moves a share of
// the way each frame and stops once a frame's step would be below
// marginOfError. Items are one grid cell apart.
class ScrollViewAnimator : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  // Fractional items allowed; -1 or below moves nothing.
  void AnimateTo(float item);
  // A drag by the player ends the glide (bound to the list's event).
  void StartDrag() { forced = false; }
  bool Forced() const { return forced; }
  int ButtonDistance() const { return buttonDistance; }

  float lerpSpeed = 2.5f;
  float marginOfError = 2.0f;
  engine::Ref<engine::ui::RectTransform> panel;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayout;

 private:
  void LerpTo(float x);

  int buttonDistance = 0;
  bool forced = false;
  float forcedItem = -1.0f;

  ENGINE_FIELDS(ScrollViewAnimator, lerpSpeed, marginOfError, panel, gridLayout)
};

}  // namespace orvane::gralmok
