/*
 * Turns pointer presses on a key into input for the string builder. A press while the button is
 * interactable sends the key once and, if sendOnPressAndHold is set, starts a routine that repeats
 * it until the pointer goes up or leaves. While enabled, a character key also follows the
 * builder's shift notifications, which change both the text it types and its label.
 */
#include "orvane/game/ui/KeyboardKey.hpp"

#include <cctype>

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(KeyboardKey);
ENGINE_TYPE(KeyboardKey);

namespace {

// Letters of the Latin alphabet only: the bytes of longer characters stay
// as they are.
void ChangeCase(std::string& s, int (*change)(int)) {
  // A char may be signed, so each byte is compared and passed on as unsigned: toupper and tolower
  // accept no negative value except EOF.
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(change(static_cast<unsigned char>(c)));
}

}  // namespace

void KeyboardKey::OnCreate() {
  button_ = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  label_ = engine::Ref<engine::ui::Text>(GetComponentInChildren<engine::ui::Text>(true));
  if (!isSpecialKey) RefreshLabel();
}

void KeyboardKey::OnEnable() {
  // A special key sends its type and not its text, so shift has nothing to change on it.
  if (isSpecialKey) return;
  if (KeyboardStringBuilder* builder = stringBuilder.Get()) {
    builder->OnUpperCase.Add(this, &KeyboardKey::ToUpperCase);
    builder->OnLowerCase.Add(this, &KeyboardKey::ToLowerCase);
  }
}

void KeyboardKey::OnDisable() {
  if (KeyboardStringBuilder* builder = stringBuilder.Get()) {
    builder->OnUpperCase.RemoveOwner(this);
    builder->OnLowerCase.RemoveOwner(this);
  }
}

void KeyboardKey::SendKey() {
  KeyboardStringBuilder* builder = stringBuilder.Get();
  if (!builder) return;
  if (isSpecialKey)
    builder->AddSpecialKey(specialKeyType);
  else
    builder->AddChar(key);
}

bool KeyboardKey::WantsPointer(engine::ui::PointerEventType type) const {
  using engine::ui::PointerEventType;
  return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Exit;
}

void KeyboardKey::OnPointer(engine::ui::PointerEventType type, const engine::ui::PointerEvent&) {
  using engine::ui::PointerEventType;
  if (type == PointerEventType::Down)
    OnPointerDown();
  else if (type == PointerEventType::Up)
    OnPointerUp();
  else if (type == PointerEventType::Exit)
    OnPointerExit();
}

void KeyboardKey::OnPointerDown() {
  if (!Interactable()) return;
  SendKey();
  if (!sendOnPressAndHold) return;
  released = false;
  // A second press with no release in between would otherwise leave two repeats typing side by
  // side.
  StopRoutine(repeat_);
  repeat_ = StartRoutine(Repeat());
}

void KeyboardKey::OnPointerUp() {
  // A hold ends also when the button was locked meanwhile: the repeat would
  // otherwise type on with nobody holding the key.
  if (!sendOnPressAndHold) return;
  released = true;
  StopRoutine(repeat_);
}

bool KeyboardKey::Interactable() const {
  const engine::ui::Button* b = button_.Get();
  return b && b->IsInteractable();
}

void KeyboardKey::ToUpperCase() {
  ChangeCase(key, &::toupper);
  RefreshLabel();
}

void KeyboardKey::ToLowerCase() {
  ChangeCase(key, &::tolower);
  RefreshLabel();
}

void KeyboardKey::RefreshLabel() {
  if (engine::ui::Text* label = label_.Get()) label->text = key;
}

engine::Routine KeyboardKey::Repeat() {
  // The press has already sent the key once. Held for 0.62 s, a key types about four times: at the
  // press, then near 0.5, 0.55 and 0.6 s.
  co_await engine::WaitSeconds{kRepeatDelay};
  while (!released) {
    SendKey();
    co_await engine::WaitSeconds{kRepeatInterval};
  }
}

}  // namespace orvane::gralmok
