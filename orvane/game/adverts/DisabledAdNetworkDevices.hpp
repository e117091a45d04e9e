#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/adverts/AdNetwork.hpp"

namespace orvane::gralmok {

// The iOS device models on which an advert network stays off. Android
// builds switch no network off.
class DisabledAdNetworkDevices : public engine::Asset {
 public:
  std::vector<std::string> vireoAdsDisabledIOSDevices;
  std::vector<std::string> admobDisabledIOSDevices;

  // On iOS builds: the running device's model is on the network's list.
  bool IsNetworkDisabled(AdNetwork network) const;
  static bool IsDeviceOnList(const std::vector<std::string>& list, std::string_view generation);

  ENGINE_FIELDS(DisabledAdNetworkDevices, vireoAdsDisabledIOSDevices, admobDisabledIOSDevices)
};

}  // namespace orvane::gralmok
