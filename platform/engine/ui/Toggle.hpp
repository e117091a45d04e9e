#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

class ToggleGroup;

// On or off, flipped by a click; in a group, at most one is on.
class Toggle : public Selectable {
 public:
  Callbacks<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  // A template's toggle joins the nearest group above it when this is set.
  bool groupInParent = false;

  void OnCreate() override;
  void OnDestroy() override;

  ENGINE_FIELDS_WITH_BASE(Toggle, Selectable, isOn_, groupInParent)

 protected:
  void OnClicked(const PointerEvent&) override;

 private:
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
