#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

// A value between minValue and maxValue, set by pressing or dragging along
// its rectangle (left to right).
class Slider : public Selectable {
 public:
  Callbacks<float> onValueChanged;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;

  float Value() const { return value_; }
  void SetValue(float v, bool notify = true);
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  ENGINE_FIELDS_WITH_BASE(Slider, Selectable, minValue, maxValue, wholeNumbers, value_)

 protected:
  void OnPressed(const PointerEvent& e) override { FollowPointer(e); }
  void OnDragged(PointerEventType, const PointerEvent& e) override { FollowPointer(e); }
  bool Drags() const override { return true; }

 private:
  void FollowPointer(const PointerEvent& e);
  float value_ = 0.0f;
};

}  // namespace engine::ui
