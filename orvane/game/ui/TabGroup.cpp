/*
 * Polls the toggle group in OnFrame and compares the answer with anyTabOpen, so the opened and
 * closed callbacks fire on a change and not on every frame. Which background action follows
 * depends on the toggles listed without one.
 */
#include "orvane/game/ui/TabGroup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TabGroup);
ENGINE_TYPE(TabGroup);

void TabGroup::CloseTabs() {
  if (engine::ui::ToggleGroup* group = toggleGroup.Get()) group->SetAllTogglesOff();
}

bool TabGroup::AnyWithoutBackgroundOn() const {
  for (const auto& toggle : toggleWithoutBackground)
    if (toggle && toggle->IsOn()) return true;
  return false;
}

void TabGroup::ShowBackground() {
  if (UIAnimator* background = backgroundAnimator.Get()) background->ShowDelayed(0.0f);
  backgroundShown = true;
}

void TabGroup::HideBackground() {
  if (UIAnimator* background = backgroundAnimator.Get()) background->HideDelayed(0.0f);
  backgroundShown = false;
}

void TabGroup::OnFrame() {
  engine::ui::ToggleGroup* group = toggleGroup.Get();
  const bool on = group && group->AnyTogglesOn();
  if (on != anyTabOpen) {
    // Stored before the callbacks run, so a handler that reads anyTabOpen sees the new state.
    anyTabOpen = on;
    if (on) {
      if (AnyWithoutBackgroundOn())
        HideBackground();
      else
        ShowBackground();
      tabsOpened.Invoke();
    } else {
      HideBackground();
      tabsClosed.Invoke();
    }
    return;
  }
  if (!on) return;
  // Another tab may have been opened in place of the first.
  const bool withoutBackground = AnyWithoutBackgroundOn();
  // Acts only on a mismatch: ShowDelayed restarts its tween from the start values, so a call on
  // every frame would keep the background from ever finishing its show.
  if (!backgroundShown && !withoutBackground)
    ShowBackground();
  else if (backgroundShown && withoutBackground)
    HideBackground();
}

}  // namespace orvane::gralmok
