#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane::common {

// The text of a text resource ("Localization/Localization" is
// data/Resources/Localization/Localization.csv, .txt or .json).
class TextAsset {
 public:
  static std::optional<std::string> Load(std::string_view path);
};

}  // namespace orvane::common
