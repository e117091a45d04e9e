#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/KeyboardStringBuilder.hpp"

namespace orvane::gralmok {

// One key of the on-screen keyboard, beside the button on its object: a
// press types `key` (its case following shift) or performs a special key; a
// key that sends on press and hold repeats while held.
class KeyboardKey : public engine::Component, public engine::ui::PointerHandler {
 public:
  static constexpr float kRepeatDelay = 0.5f;
  static constexpr float kRepeatInterval = 0.05f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SendKey();

  bool WantsPointer(engine::ui::PointerEventType type) const override;
  void OnPointer(engine::ui::PointerEventType type, const engine::ui::PointerEvent& e) override;
  void OnPointerDown();
  // Pointer up and pointer exit alike end a hold.
  void OnPointerUp();
  void OnPointerExit() { OnPointerUp(); }

  engine::Ref<KeyboardStringBuilder> stringBuilder;
  bool isSpecialKey = false;
  SpecialKey specialKeyType = SpecialKey::none;
  std::string key;
  bool sendOnPressAndHold = false;

 private:
  bool Interactable() const;
  void ToUpperCase();
  void ToLowerCase();
  void RefreshLabel();
  engine::Routine Repeat();

  engine::Ref<engine::ui::Button> button_;
  engine::Ref<engine::ui::Text> label_;
  bool released = true;
  engine::RoutineHandle repeat_;

  ENGINE_FIELDS(KeyboardKey, stringBuilder, isSpecialKey, specialKeyType, key, sendOnPressAndHold)
};

}  // namespace orvane::gralmok
