#pragma once
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/network/ChatSeams.hpp"

namespace orvane::gralmok {

// What a special key of the on-screen keyboard does.
enum class SpecialKey { shift = 0, ok = 1, del = 2, symbols = 3, close = 4, clear = 5, none = 6 };
ENGINE_ENUM(SpecialKey, shift, ok, del, symbols, close, clear, none)

// The on-screen keyboard's typed line, shown with a blinking caret: keys add
// to it up to characterLimit characters, shift raises the next character,
// OK hands the line out through OnSubmit and starts a new one.
class KeyboardStringBuilder : public engine::Component, public network::IChatLineInput {
 public:
  static constexpr float kCaretBlinkSeconds = 0.5f;
  static constexpr const char* kCaret = "|";

  // One key's text; a key that would take the line past characterLimit
  // characters is ignored.
  void AddChar(const std::string& text);
  void AddSpecialKey(SpecialKey kind);

  void OnFrame() override;

  const std::string& TypedText() const { return typedText; }
  const std::string& DisplayedText() const { return displayedText; }
  bool ShiftOn() const { return shiftOn; }
  bool SymbolsShown() const { return symbolsShown; }
  engine::Callbacks<const std::string&>& SubmitEvent() override { return OnSubmit; }
  int CharacterLimit() const override { return characterLimit; }

  // Shift turned on / off: the letter keys change their case.
  engine::Callbacks<> OnUpperCase;
  engine::Callbacks<> OnLowerCase;
  engine::Callbacks<const std::string&> OnSubmit;
  int characterLimit = kDefaultCharacterLimit;
  engine::Ref<engine::ui::Text> uiInput;
  std::vector<engine::Ref<engine::Object>> lettersTab;
  std::vector<engine::Ref<engine::Object>> symbolsTab;

 private:
  void ToggleShift();
  void ShowPages();
  void Redraw();

  std::string typedText;
  std::string displayedText;
  // Characters (not bytes, not key presses) in typedText.
  int charCount = 0;
  bool shiftOn = false;
  bool symbolsShown = false;
  double lastBlinkTime = 0.0;
  bool caretVisible = false;

  ENGINE_FIELDS(KeyboardStringBuilder, characterLimit, uiInput, lettersTab, symbolsTab)
};

}  // namespace orvane::gralmok
