#pragma once
#include <optional>
#include <string>

#include "orvane/common/purchases/IAPObject.hpp"
#include "orvane/common/purchases/IAPStatisticsParams.hpp"

namespace orvane::common {

// A purchase the store accepted. `iapObject` is empty when no configured
// product carries the store's id.
struct IAPResponse {
  std::optional<IAPObject> iapObject;
  IAPStatisticsParams statisticsParams;
  std::string extendedParams;
  std::string transactionID;
};

enum class IAPErrorType : int { None = 0, BillingError = 1 };

// A purchase the store refused, or that failed or was cancelled.
struct IAPError {
  IAPErrorType errorType = IAPErrorType::None;
  std::optional<IAPObject> iapObject;
};

}  // namespace orvane::common
