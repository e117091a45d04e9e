#include "orvane/game/ui/KeyboardStringBuilder.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "text/Utf8Edit.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(KeyboardStringBuilder);
ENGINE_TYPE(KeyboardStringBuilder);

void KeyboardStringBuilder::AddChar(const std::string& text) {
  // The count is the line's length in characters, so a key typing several
  // of them counts each and cannot carry the line past the limit.
  const int added = static_cast<int>(text::Utf8CharacterCount(text));
  if (charCount + added > characterLimit) return;
  typedText += text;
  Redraw();
  charCount += added;
  // Shift applies to one character only.
  if (shiftOn) ToggleShift();
}

void KeyboardStringBuilder::AddSpecialKey(SpecialKey kind) {
  switch (kind) {
    case SpecialKey::shift:
      ToggleShift();
      break;
    case SpecialKey::ok: {
      // The listeners get the line before it is cleared; a copy, since one
      // of them may type again.
      const std::string line = typedText;
      if (!OnSubmit.Empty()) OnSubmit.Invoke(line);
      typedText.clear();
      charCount = 0;
      Redraw();
      break;
    }
    case SpecialKey::del:
      if (!typedText.empty()) {
        text::Utf8EraseLast(typedText);
        charCount = static_cast<int>(text::Utf8CharacterCount(typedText));
      }
      Redraw();
      break;
    case SpecialKey::symbols:
      symbolsShown = !symbolsShown;
      ShowPages();
      break;
    case SpecialKey::clear:
      typedText.clear();
      charCount = 0;
      Redraw();
      break;
    default:
      break;
  }
}

void KeyboardStringBuilder::OnFrame() {
  const double now = GetWorld().GetTime().time;
  if (now - lastBlinkTime < kCaretBlinkSeconds) return;
  lastBlinkTime = now;
  caretVisible = !caretVisible;
  Redraw();
}

void KeyboardStringBuilder::ToggleShift() {
  if (shiftOn)
    OnLowerCase.Invoke();
  else
    OnUpperCase.Invoke();
  shiftOn = !shiftOn;
}

void KeyboardStringBuilder::ShowPages() {
  const auto setActive = [](const std::vector<engine::Ref<engine::Object>>& pages, bool active) {
    for (const auto& page : pages)
      if (engine::Object* o = page.Get()) o->SetActive(active);
  };
  setActive(symbolsTab, symbolsShown);
  setActive(lettersTab, !symbolsShown);
}

void KeyboardStringBuilder::Redraw() {
  displayedText = typedText;
  if (caretVisible) displayedText += kCaret;
  if (engine::ui::Text* input = uiInput.Get()) input->text = displayedText;
}

}  // namespace orvane::gralmok
