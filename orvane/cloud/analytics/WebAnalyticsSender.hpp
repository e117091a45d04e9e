#pragma once
#include <string_view>
#include <vector>

#include "orvane/cloud/analytics/AnalyticsDimension.hpp"

namespace orvane::cloud {

// Builds one web analytics hit from an event or a real-money transaction
// and the current custom dimensions, and sends it. A dimension whose index
// the web client would refuse (outside 1..200) is left off the hit, so the
// rest of the hit still arrives.
class WebAnalyticsSender {
 public:
  static constexpr int kNoValue = -1;

  // An empty label and the value -1 are left out. A null list: no dimensions.
  static void SendEvent(const std::vector<AnalyticsDimension>* dimensions, std::string_view category,
                        std::string_view action, std::string_view label, int value, bool setScreenName);
  // "USD"; a price of 0 carries no revenue, an empty affiliation none.
  static void SendTransaction(const std::vector<AnalyticsDimension>* dimensions,
                              std::string_view transactionId, std::string_view affiliation,
                              float priceInDollars);
  static bool IsSendableIndex(int index);
};

// The text under which the player's gender is reported.
class GenderLabels {
 public:
  // 0 "Male", 1 "Female", anything else "Unknown".
  static std::string_view GetLabel(int gender);
};

}  // namespace orvane::cloud
