/*
 * Edits a line of UTF-8 text by whole characters and reports changes and the end of an edit.
 * Typing and deleting go through SetText, so the limit and value-changed apply to both, while the
 * event system alone holds which field has the focus.
 */
#include "engine/ui/InputField.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

ENGINE_TYPE(InputField);

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// The byte length of the first `limit` characters of UTF-8 text.
std::size_t PrefixOfChars(std::string_view s, int limit) {
  int chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(s[i])) continue;
    // Stops at the lead byte of the first character too many: in "aéb" a limit of 2 gives 3 bytes,
    // as "é" takes two.
    if (chars == limit) return i;
    ++chars;
  }
  return s.size();
}
}  // namespace

bool InputField::Store(std::string_view text) {
  if (characterLimit > 0) text = text.substr(0, PrefixOfChars(text, characterLimit));
  if (text == text_) return false;
  text_.assign(text);
  return true;
}

void InputField::SetText(std::string_view text) {
  if (Store(text)) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) { Store(text); }

std::string InputField::DisplayedText() const {
  if (contentType != InputContentType::Password) return text_;
  std::string mask;
  for (const char c : text_)
    if (!IsContinuation(c)) mask.push_back('*');
  return mask;
}

bool InputField::IsFocused() const {
  const EventSystem* e = GetWorld().FindService<EventSystem>();
  return e && e->Focused() == this;
}

void InputField::Focus() {
  if (IsInteractable() && !readOnly) EventSystem::Of(GetWorld()).Focus(this);
}

void InputField::OnClicked(const PointerEvent&) { Focus(); }

void InputField::AppendText(std::string_view typed) {
  if (readOnly || !IsInteractable()) return;
  // Control characters are not text; a newline ends a one-line edit.
  std::string clean;
  for (const char c : typed) {
    if (c == '\n' || c == '\r') {
      // Stored before Submit, so the end-edit handlers get the full line; whatever follows the
      // newline is dropped.
      SetText(text_ + clean);
      EventSystem::Of(GetWorld()).Submit();
      return;
    }
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean.push_back(c);
  }
  SetText(text_ + clean);
}

void InputField::DeleteLast() {
  if (readOnly || text_.empty()) return;
  // Steps back to the character's lead byte, so "aé" loses both bytes of "é" at once.
  std::size_t i = text_.size() - 1;
  while (i > 0 && IsContinuation(text_[i])) --i;
  SetText(std::string_view(text_).substr(0, i));
}

void InputField::EndEdit() {
  // While focused, it only gives up the focus; EventSystem::Focus then calls it again unfocused,
  // and onEndEdit runs once.
  if (IsFocused()) {
    EventSystem::Of(GetWorld()).Focus(nullptr);  // comes back here once
    return;
  }
  onEndEdit.Invoke(text_);
}

}  // namespace engine::ui
