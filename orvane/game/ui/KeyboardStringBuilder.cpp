#include "orvane/game/ui/KeyboardStringBuilder.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(KeyboardStringBuilder);

void KeyboardStringBuilder::AddChar(const std::string& text) {
  if (charCount >= characterLimit) return;
  typedText += text;
  ++charCount;
}

void KeyboardStringBuilder::AddSpecialKey(SpecialKey kind) {
  switch (kind) {
    case SpecialKey::ok: {
      // The listeners get the line before it is cleared; a copy, since one
      // of them may type again.
      const std::string line = typedText;
      OnSubmit.Invoke(line);
      typedText.clear();
      charCount = 0;
      break;
    }
    case SpecialKey::del:
      if (!typedText.empty()) {
        // The last character, not the last byte of a longer one.
        std::size_t cut = typedText.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(typedText[cut]) & 0xC0) == 0x80) --cut;
        typedText.erase(cut);
        --charCount;
      }
      break;
    case SpecialKey::clear:
      typedText.clear();
      charCount = 0;
      break;
    default:
      break;
  }
}

}  // namespace orvane::gralmok
