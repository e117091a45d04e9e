/*
 * Shortens a current and a needed amount to one shared unit and suffix, chosen by the needed
 * amount alone.
 */
#include "orvane/game/ui/ExpShortForm.hpp"

#include <cmath>

#include "orvane/common/values/FloatRounding.hpp"

namespace orvane::gralmok {
namespace {

float Floor(float v) { return std::floor(v); }
float Ceil(float v) { return std::ceil(v); }

ExpShortForm Scaled(float current, float needed, float unit, int precision, std::string_view suffix) {
  using common::FloatRounding;
  // Current rounds down and needed rounds up, so progress is not overstated: 150,999 of 151,001
  // becomes 150K of 152K.
  return {FloatRounding::RoundTo(current / unit, precision, Floor),
          FloatRounding::RoundTo(needed / unit, precision, Ceil), precision, suffix};
}

}  // namespace

ExpShortForm ExpShortForm::Of(int current, int needed) {
  const auto c = static_cast<float>(current);
  const auto n = static_cast<float>(needed);
  if (needed < 100'000) return {c, n, 0, ""};
  if (needed < 1'000'000) return Scaled(c, n, 1e3f, 0, "K");
  // Three decimals keep small steps visible here: 2,500,400 needed becomes 2.501M.
  if (needed < 100'000'000) return Scaled(c, n, 1e6f, 3, "M");
  if (needed < 1'000'000'000) return Scaled(c, n, 1e6f, 0, "M");
  return Scaled(c, n, 1e9f, 3, "B");
}

}  // namespace orvane::gralmok
