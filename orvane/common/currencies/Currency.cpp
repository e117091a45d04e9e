#include "orvane/common/currencies/Currency.hpp"

namespace orvane::common {

std::string Currency::ToString() const {
  return "Name:" + currencyName + " value:" + std::to_string(Value());
}

}  // namespace orvane::common
