#pragma once
#include <string>

#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::common {

// The circumstances of a purchase, as the records and reports keep them.
struct IAPStatisticsParams {
  int gameplayTime = 0;
  std::string location;
  std::string source;
  SerializedDateTime purchaseClickedTime{0, 0.0f};
  std::string qualityName;
};

}  // namespace orvane::common
