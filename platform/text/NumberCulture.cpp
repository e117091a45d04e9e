#include "text/NumberCulture.hpp"

#include "text/NumberText.hpp"

namespace text {

// The invariant text holds only digits, a sign, ',' between groups, '.' before
// the decimals, an exponent's letter and sign, and a trailing " %", so the
// culture is a swap of those.
std::string NumberCulture::FromInvariant(std::string_view invariant) const {
  std::string out;
  out.reserve(invariant.size() + 8);
  std::string_view body = invariant;
  const bool percent = body.ends_with(" %");
  if (percent) body.remove_suffix(2);
  for (const char c : body) {
    if (c == ',')
      out += groupSeparator;
    else if (c == '.')
      out += decimalSeparator;
    else
      out.push_back(c);
  }
  if (percent) out += blankBeforePercent ? " %" : "%";
  return out;
}

std::string NumberCulture::FormatNumber(double value, int digits) const {
  return FromInvariant(NumberText::FormatNumber(value, digits));
}
std::string NumberCulture::FormatNumber(float value, int digits) const {
  return FromInvariant(NumberText::FormatNumber(value, digits));
}
std::string NumberCulture::FormatPercent(double value, int digits) const {
  return FromInvariant(NumberText::FormatPercent(value, digits));
}
std::string NumberCulture::FormatPercent(float value, int digits) const {
  return FromInvariant(NumberText::FormatPercent(value, digits));
}

std::string NumberCulture::FormatGeneral(double value) const {
  return FromInvariant(NumberText::FromDouble(value));
}
std::string NumberCulture::FormatGeneral(float value) const {
  return FromInvariant(NumberText::FromFloat(value));
}

}  // namespace text
