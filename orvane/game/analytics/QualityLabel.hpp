#pragma once
#include <string>
#include <string_view>

namespace orvane::gralmok {

// The current quality level as analytics name it: "Quality" and the level.
class QualityLabel {
 public:
  static constexpr std::string_view QualityLabelPrefix = "Quality";
  static std::string Text();
};

}  // namespace orvane::gralmok
