/*
 * Tells whether an advert network is off for the running device by looking up its model in that
 * network's list. On platforms other than iPhone the answer is no, whatever the lists hold.
 */
#include "orvane/game/adverts/DisabledAdNetworkDevices.hpp"

#include <algorithm>

#include "engine/render/Application.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(DisabledAdNetworkDevices);

bool DisabledAdNetworkDevices::IsDeviceOnList(const std::vector<std::string>& list,
                                              std::string_view generation) {
  // Whole names are compared, case included: an entry "iPhone1" does not cover "iPhone10".
  return std::find(list.begin(), list.end(), generation) != list.end();
}

bool DisabledAdNetworkDevices::IsNetworkDisabled(AdNetwork network) const {
  const engine::Application& application = engine::Application::Current();
  if (application.platform != engine::RuntimePlatform::IPhone) return false;
  switch (network) {
    case AdNetwork::VireoAds:
      return IsDeviceOnList(vireoAdsDisabledIOSDevices, application.deviceModel);
    case AdNetwork::Admob:
      return IsDeviceOnList(admobDisabledIOSDevices, application.deviceModel);
    // No list belongs to None, so it counts as not disabled.
    case AdNetwork::None:
      break;
  }
  return false;
}

}  // namespace orvane::gralmok
