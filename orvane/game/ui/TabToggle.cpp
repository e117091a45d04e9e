/*
 * Ties a toggle to its content animator: while enabled it listens for value changes, and each
 * change passes through OnValueChanged.
 */
#include "orvane/game/ui/TabToggle.hpp"

#include "engine/ui/ToggleGroup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TabToggle);
ENGINE_TYPE(TabToggle);

engine::ui::Toggle* TabToggle::MToggle() {
  if (!mToggle_) mToggle_ = GetComponent<engine::ui::Toggle>();
  return mToggle_.Get();
}

void TabToggle::OnEnable() {
  engine::ui::Toggle* toggle = MToggle();
  if (!toggle) return;
  toggle->onValueChanged.Add(this, &TabToggle::OnValueChanged);
  // Brings the content in line with the state the toggle already has, without waiting for a
  // change.
  OnValueChanged(toggle->IsOn());
}

void TabToggle::OnDisable() {
  if (engine::ui::Toggle* toggle = mToggle_.Get()) toggle->onValueChanged.RemoveOwner(this);
}

void TabToggle::OnValueChanged(bool) {
  engine::ui::Toggle* toggle = MToggle();
  if (!toggle) return;
  const bool on = toggle->IsOn();
  // Where the group forbids switching off, the toggle is clickable only while off; in other groups
  // interactable is left as it was.
  if (engine::ui::ToggleGroup* group = toggle->Group(); group && !group->allowSwitchOff)
    toggle->interactable = !on;
  UIAnimator* content = contentAnimator.Get();
  if (!content) return;
  // A closed tab stays hidden when a panel around it is shown.
  content->skipOnParentShow = !on;
  if (on)
    content->ShowDelayed(0.0f);
  else
    content->HideDelayed(0.0f);
}

}  // namespace orvane::gralmok
