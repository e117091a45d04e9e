/*
 * Connects a button press or a toggle change to SoundManager::playGUISound. OnCreate does the
 * wiring; presses then run through pointerDownEvent to PlayIfInteractable, and toggles call
 * PlayIfSwitchedOn directly.
 */
#include "orvane/common/audio/SoundOnClick.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/audio/SoundManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(SoundOnClick);
ENGINE_TYPE(SoundOnClick);

void SoundOnClick::OnCreate() {
  // Leaves both references empty and hooks nothing, so sound comes from the owner's call to
  // PlaySound.
  if (customPlaySound) return;
  button_ = GetComponent<engine::ui::Button>();
  if (button_.Get()) pointerDownEvent.Add(this, &SoundOnClick::PlayIfInteractable);
  toggle_ = GetComponent<engine::ui::Toggle>();
  if (engine::ui::Toggle* toggle = toggle_.Get())
    toggle->onValueChanged.Add(this, &SoundOnClick::PlayIfSwitchedOn);
}

void SoundOnClick::OnPointerDown(const engine::ui::PointerEvent&) {
  if (!customPlaySound && !pointerDownEvent.Empty()) pointerDownEvent.Invoke();
}

// Skips pointerDownEvent, so its other listeners are not called.
void SoundOnClick::OnPointerDownDelegate(const engine::ui::PointerEvent&) { PlayIfInteractable(); }

void SoundOnClick::PlayIfInteractable() {
  if (engine::ui::Button* button = button_.Get(); button && button->interactable)
    SoundManager::Instance()->playGUISound(sound);
}

void SoundOnClick::PlayIfSwitchedOn(bool isOn) {
  if (isOn) SoundManager::Instance()->playGUISound(sound);
}

// Plays without checking the button or the toggle.
void SoundOnClick::PlaySound() { SoundManager::Instance()->playGUISound(sound); }

}  // namespace orvane::common
