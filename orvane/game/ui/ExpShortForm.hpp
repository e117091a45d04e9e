#pragma once
#include <string_view>

namespace orvane::gralmok {

// Experience in the short form the heads-up display writes, chosen by what
// the next level needs: raw below 100,000, then thousands ("K"), millions
// ("M", three decimals below 100 M) and billions ("B"). The amount so far is
// always rounded down and the amount needed always up, in single precision.
struct ExpShortForm {
  float value = 0.0f;
  float max = 0.0f;
  int precision = 0;
  std::string_view suffix;

  static ExpShortForm Of(int current, int needed);
};

}  // namespace orvane::gralmok
