#pragma once
// The Vireo advert package: initialised with the game's id at the network, it
// loads interstitials by itself (again after each display and after a failed
// load); the game asks whether one is ready and shows it.
#include <string_view>

#include "ads/SimulatedNetwork.hpp"

namespace ads {

class VireoAds {
 public:
  VireoAds();  // settings from data/Ads/AdsSettings.json
  explicit VireoAds(const AdsSettings& settings);

  static VireoAds& Get();  // the current world's package

  bool Initialize(std::string_view appKey) { return network_.Initialize(appKey); }
  bool IsAdReady() const { return network_.IsReady(); }
  bool ShowAd() { return network_.Show(); }

  // ready = loaded, failed = load or show failed.
  SimulatedNetwork::Events& Events() { return network_.events; }
  SimulatedNetwork& Network() { return network_; }

 private:
  SimulatedNetwork network_;
};

}  // namespace ads
