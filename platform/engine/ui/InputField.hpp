#pragma once
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

// Password: the field shows one '*' per character.
enum class InputContentType { Standard, Password };
ENGINE_ENUM(InputContentType, Standard, Password)

// An editable line of text. A click gives it the keyboard focus (the world's
// EventSystem); typing goes through the character limit; losing the focus
// ends the edit.
class InputField : public Selectable {
 public:
  Callbacks<const std::string&> onValueChanged;
  Callbacks<const std::string&> onEndEdit;
  // Characters (not bytes) it holds at most; 0 for no limit.
  int characterLimit = 0;
  bool readOnly = false;
  InputContentType contentType = InputContentType::Standard;

  const std::string& GetText() const { return text_; }
  // Cut to the limit; value-changed runs when the text changes.
  void SetText(std::string_view text);
  // The same without value-changed: code filling the field from a record.
  void SetTextWithoutNotify(std::string_view text);
  // What a reader sees: the text, or a mask of it for a password.
  std::string DisplayedText() const;
  bool IsFocused() const;
  void Focus();

  void AppendText(std::string_view typed);
  void DeleteLast();
  void EndEdit();

  ENGINE_FIELDS_WITH_BASE(InputField, Selectable, text_, characterLimit, readOnly, contentType)

 protected:
  void OnClicked(const PointerEvent&) override;

 private:
  // Cut to the limit and stored; true when the text changed.
  bool Store(std::string_view text);
  std::string text_;
};

}  // namespace engine::ui
