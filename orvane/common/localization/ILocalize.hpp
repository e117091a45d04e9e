#pragma once
#include <string_view>

namespace orvane::common {

// For components that show a localised text in their own way.
class ILocalize {
 public:
  virtual ~ILocalize() = default;
  virtual void Localize(std::string_view text) = 0;
};

}  // namespace orvane::common
