#include "orvane/common/purchases/IAPObject.hpp"

namespace orvane::common {

ENGINE_TYPE(IAPObject);

const DocumentFields<IAPObject>& IAPObject::Document() {
  static const auto fields = DocumentFields<IAPObject>()
                                 .String("GameID", &IAPObject::gameID)
                                 .String("IosID", &IAPObject::iosID)
                                 .String("AndroidID", &IAPObject::androidID)
                                 .String("DisplayName", &IAPObject::displayName)
                                 .Float("PriceInDollars", &IAPObject::priceInDollars)
                                 .RecordList("Rewards", &IAPObject::rewards, Currency::Document());
  return fields;
}

}  // namespace orvane::common
