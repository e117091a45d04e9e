/*
 * Declares the component that turns pointer presses and toggle changes into interface sounds.
 * Pointer events enter through OnPointer, which passes presses on to OnPointerDown, while a toggle
 * reports through its own callback.
 */
#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/common/audio/GUISoundType.hpp"

namespace orvane::common {

// Gives a button its interface sound when pressed down (while interactable)
// and a toggle when switched on. With customPlaySound its owner plays it.
class SoundOnClick : public engine::Component, public engine::ui::PointerHandler {
 public:
  SoundOnClick() = default;
  // Copies the two configured fields only. The callbacks and references belong to one instance,
  // and OnCreate sets them up for the copy.
  SoundOnClick(const SoundOnClick& o) : Component(o), customPlaySound(o.customPlaySound), sound(o.sound) {}
  SoundOnClick& operator=(const SoundOnClick& o) {
    customPlaySound = o.customPlaySound;
    sound = o.sound;
    return *this;
  }

  void OnCreate() override;

  bool WantsPointer(engine::ui::PointerEventType type) const override {
    return type == engine::ui::PointerEventType::Down;
  }
  void OnPointer(engine::ui::PointerEventType type, const engine::ui::PointerEvent& e) override {
    if (type == engine::ui::PointerEventType::Down) OnPointerDown(e);
  }
  void OnPointerDown(const engine::ui::PointerEvent& eventData);
  void OnPointerDownDelegate(const engine::ui::PointerEvent& eventData);
  void PlaySound();

  bool customPlaySound = false;
  GUISoundType sound = GUISoundType::Button1;
  // Raised on a press unless customPlaySound is set. OnCreate adds the sound here when the object
  // has a button.
  engine::Callbacks<> pointerDownEvent;

 private:
  void PlayIfInteractable();
  void PlayIfSwitchedOn(bool isOn);

  // Stays empty without a button or with customPlaySound, and PlayIfInteractable is then silent.
  engine::Ref<engine::ui::Button> button_;
  engine::Ref<engine::ui::Toggle> toggle_;

  ENGINE_FIELDS(SoundOnClick, customPlaySound, sound)
};

}  // namespace orvane::common
