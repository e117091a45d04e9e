#pragma once
#include <span>
#include <string>
#include <string_view>

namespace orvane::common {

// The player-data envelope cipher for callers that bring their own key.
class RegionTranslator {
 public:
  static std::string SetRegions(std::string_view text, std::span<const int> key);
  static std::string GetRegions(std::string_view text, std::span<const int> key);
};

}  // namespace orvane::common
