/*
 * Base lookup of a product by store id: it logs an error and finds nothing.
 */
#include "orvane/common/purchases/CommonIAPConfig.hpp"

#include "log/Log.hpp"

namespace orvane::common {

std::optional<IAPObject> CommonIAPConfig::getIAPObjectByStoreID(std::string_view) const {
  logging::Error("purchases", "BASE METHOD SHOULD NOT BE CALLED!");
  return std::nullopt;
}

}  // namespace orvane::common
