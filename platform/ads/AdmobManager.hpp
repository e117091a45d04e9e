#pragma once
// The cross-platform advert manager for the AdMob network: the game requests
// each interstitial and hears that it loaded, failed to load, was shown,
// clicked and closed.
#include <string_view>

#include "ads/SimulatedNetwork.hpp"

namespace ads {

class AdmobManager {
 public:
  AdmobManager();  // settings from data/Ads/AdsSettings.json
  explicit AdmobManager(const AdsSettings& settings);

  static AdmobManager& Get();  // the current world's manager

  bool Initialize(std::string_view appKey) { return network_.Initialize(appKey); }
  void LoadInterstitial() { network_.Load(); }
  bool IsInterstitialLoaded() const { return network_.IsReady(); }
  bool ShowInterstitial() { return network_.Show(); }

  SimulatedNetwork::Events& Events() { return network_.events; }
  SimulatedNetwork& Network() { return network_; }

 private:
  SimulatedNetwork network_;
};

}  // namespace ads
