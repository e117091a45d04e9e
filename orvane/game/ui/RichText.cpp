#include "orvane/game/ui/RichText.hpp"

#include <cstdlib>

#include "orvane/common/application/ColorUtils.hpp"

namespace orvane::gralmok {

std::string RichText::SizeTag(std::string_view text, int size) {
  if (size < 1) return std::string(text);
  return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string RichText::ColorTag(std::string_view text, const engine::Color& colour) {
  return "<color=#" + common::ColorUtils::ToHex(colour) + ">" + std::string(text) + "</color>";
}

std::string RichText::Format(std::string_view text, int size, const engine::Color& colour, bool bold) {
  std::string tagged = ColorTag(SizeTag(text, size), colour);
  return bold ? "<b>" + tagged + "</b>" : tagged;
}

std::string RichText::GroupedInteger(int n) {
  // Through 64 bits so that the smallest int has a magnitude too.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
  std::string out = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

}  // namespace orvane::gralmok
