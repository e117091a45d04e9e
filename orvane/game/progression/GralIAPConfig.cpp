/*
 * Gives access to six shop offers by number or by store id and describes them for the
 * configuration document. The lookup by store id goes through the numbered access, so both share
 * one slot order.
 */
#include "orvane/game/progression/GralIAPConfig.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GralIAPConfig);

const common::IAPObject* GralIAPConfig::Slot(int number) const {
  // The array holds pointers to the members, so nothing is copied and the result lives as long as
  // this object. Number 1 maps to index 0, while 0 and 7 give null.
  const common::IAPObject* slots[] = {&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};
  return number >= 1 && number <= 6 ? slots[number - 1] : nullptr;
}

std::optional<common::IAPObject> GralIAPConfig::getIAPObjectByStoreID(std::string_view storeID) const {
  logging::Info("purchases", "getIAPObjectByStoreID:{}", storeID);
  // The bounds match those of Slot(), which is why its result is used without a null check. The
  // match is returned as a copy.
  for (int n = 1; n <= 6; ++n)
    if (Slot(n)->StoreID() == storeID) return *Slot(n);
  return std::nullopt;
}

const common::DocumentFields<GralIAPConfig>& GralIAPConfig::Document() {
  using C = GralIAPConfig;
  const auto& slot = common::IAPObject::Document();
  static const auto fields = common::DocumentFields<C>()
                                 .Record("Slot1", &C::slot1, slot)
                                 .Via("slot1")
                                 .Record("Slot2", &C::slot2, slot)
                                 .Via("slot2")
                                 .Record("Slot3", &C::slot3, slot)
                                 .Via("slot3")
                                 .Record("Slot4", &C::slot4, slot)
                                 .Via("slot4")
                                 .Record("Slot5", &C::slot5, slot)
                                 .Via("slot5")
                                 .Record("Slot6", &C::slot6, slot)
                                 .Via("slot6");
  return fields;
}

ORV_DOCUMENT_CONFIG(GralIAPConfig, "Assets/CustomGameData/Resources/Configs/GralIAPConfig");

}  // namespace orvane::gralmok
