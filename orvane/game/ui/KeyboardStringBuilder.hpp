#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/network/ChatSeams.hpp"

namespace orvane::gralmok {

// What a special key of the on-screen keyboard does.
enum class SpecialKey { shift = 0, ok = 1, del = 2, symbols = 3, close = 4, clear = 5, none = 6 };
ENGINE_ENUM(SpecialKey, shift, ok, del, symbols, close, clear, none)

// The on-screen keyboard's typed line: keys add to it up to characterLimit
// characters, OK hands it out through OnSubmit and starts a new one.
class KeyboardStringBuilder : public engine::Component, public network::IChatLineInput {
 public:
  KeyboardStringBuilder() = default;
  KeyboardStringBuilder(const KeyboardStringBuilder& o) : Component(o), characterLimit(o.characterLimit) {}
  KeyboardStringBuilder& operator=(const KeyboardStringBuilder& o) {
    characterLimit = o.characterLimit;
    return *this;
  }

  // One key's text; ignored once the line holds characterLimit key presses.
  void AddChar(const std::string& text);
  void AddSpecialKey(SpecialKey kind);

  const std::string& TypedText() const { return typedText; }
  engine::Callbacks<const std::string&>& SubmitEvent() override { return OnSubmit; }
  int CharacterLimit() const override { return characterLimit; }

  engine::Callbacks<const std::string&> OnSubmit;
  int characterLimit = kDefaultCharacterLimit;

 private:
  std::string typedText;
  int charCount = 0;

  ENGINE_FIELDS(KeyboardStringBuilder, characterLimit)
};

}  // namespace orvane::gralmok
