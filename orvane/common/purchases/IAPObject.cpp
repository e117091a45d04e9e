/*
 * Maps a product's members to their names in the cloud documents; the rewards are nested records
 * that use the map of Currency.
 */
#include "orvane/common/purchases/IAPObject.hpp"

namespace orvane::common {

ENGINE_TYPE(IAPObject);

// The map is built on the first call and shared from then on. A local static is initialised once
// even when threads race, and Currency::Document() is not called before the map is needed.
const DocumentFields<IAPObject>& IAPObject::Document() {
  static const auto fields = DocumentFields<IAPObject>()
                                 .String("GameID", &IAPObject::gameID)
                                 .Via("gameID")
                                 .String("IosID", &IAPObject::iosID)
                                 .Via("iosID")
                                 .String("AndroidID", &IAPObject::androidID)
                                 .Via("androidID")
                                 .String("DisplayName", &IAPObject::displayName)
                                 .Via("displayName")
                                 .Float("PriceInDollars", &IAPObject::priceInDollars)
                                 .Via("priceInDollars")
                                 .RecordList("Rewards", &IAPObject::rewards, Currency::Document())
                                 .Via("rewards");
  return fields;
}

}  // namespace orvane::common
