/*
 * Builds tagged strings for rich text and groups the digits of whole numbers. Format is
 * AppendFormat on an empty string, so both give the same markup.
 */
#include "orvane/game/ui/RichText.hpp"

#include <charconv>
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
  std::string out;
  AppendFormat(out, text, size, colour, bold);
  return out;
}

// Tags close in the reverse of their opening order: bold, colour, size, text. A size below 1
// leaves out the size tag only.
void RichText::AppendFormat(std::string& out, std::string_view text, int size, const engine::Color& colour,
                            bool bold) {
  if (bold) out += "<b>";
  out += "<color=#";
  out += common::ColorUtils::ToHex(colour);
  out += '>';
  if (size >= 1) {
    // Sixteen characters hold any positive 32-bit int, which has at most ten digits, so the
    // conversion cannot run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, size).ptr;
    out += "<size=";
    out.append(digits, end);
    out += '>';
    out += text;
    out += "</size>";
  } else {
    out += text;
  }
  out += "</color>";
  if (bold) out += "</b>";
}

std::string RichText::GroupedInteger(int n) {
  // Through 64 bits so that the smallest int has a magnitude too.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
  // The sign is kept apart from the digits so that it does not shift the grouping.
  std::string out = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Puts a blank where a multiple of three digits remains: in 1234567 before the 2 (six left)
    // and the 5 (three left). The check on i keeps 123456 from starting with a blank.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

}  // namespace orvane::gralmok
