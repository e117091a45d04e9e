#include "orvane/game/progression/GralIAPConfig.hpp"

#include "log/Log.hpp"

namespace orvane::gralmok {

const common::IAPObject* GralIAPConfig::Slot(int number) const {
  const common::IAPObject* slots[] = {&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};
  return number >= 1 && number <= 6 ? slots[number - 1] : nullptr;
}

std::optional<common::IAPObject> GralIAPConfig::getIAPObjectByStoreID(std::string_view storeID) const {
  logging::Info("purchases", "getIAPObjectByStoreID:{}", storeID);
  for (int n = 1; n <= 6; ++n)
    if (Slot(n)->StoreID() == storeID) return *Slot(n);
  return std::nullopt;
}

}  // namespace orvane::gralmok
