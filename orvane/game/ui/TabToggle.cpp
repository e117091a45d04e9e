#include "orvane/game/ui/TabToggle.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TabToggle);

void TabToggle::OnEnable() {
  engine::ui::Toggle* toggle = GetComponent<engine::ui::Toggle>();
  if (!toggle) return;
  toggle->onValueChanged.Add(this, &TabToggle::OnValueChanged);
  OnValueChanged(toggle->IsOn());
}

void TabToggle::OnDisable() {
  if (engine::ui::Toggle* toggle = GetComponent<engine::ui::Toggle>())
    toggle->onValueChanged.RemoveOwner(this);
}

void TabToggle::OnValueChanged(bool on) {
  UIAnimator* page = pageAnimator.Get();
  if (!page) return;
  // A page that is off stays hidden when a panel around it is shown.
  page->skipOnParentShow = !on;
  if (on)
    page->Show();
  else
    page->Hide();
}

}  // namespace orvane::gralmok
