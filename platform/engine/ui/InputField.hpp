#pragma once
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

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

  const std::string& GetText() const { return text_; }
  // Cut to the limit; value-changed runs when the text changes.
  void SetText(std::string_view text);
  bool IsFocused() const;
  void Focus();

  void AppendText(std::string_view typed);
  void DeleteLast();
  void EndEdit();

  ENGINE_FIELDS_WITH_BASE(InputField, Selectable, text_, characterLimit, readOnly)

 protected:
  void OnClicked(const PointerEvent&) override;

 private:
  std::string text_;
};

}  // namespace engine::ui
