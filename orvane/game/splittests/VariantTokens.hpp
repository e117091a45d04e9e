#pragma once
#include <string_view>

namespace orvane::gralmok {

// Variant names made of tokens ("EnabledVeryHighStart"): whether the token
// stands anywhere in the name, letter case counting.
inline bool HasToken(std::string_view variant, std::string_view token) {
  return variant.find(token) != std::string_view::npos;
}

}  // namespace orvane::gralmok
