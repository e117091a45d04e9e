#pragma once
// How the simulated advert networks behave: fill rate, timings and clicks,
// from data/Ads/AdsSettings.json or set by tests.
#include <cstdint>
#include <filesystem>

namespace ads {

struct AdNetworkSettings {
  float fillRate = 1.0f;       // chance that a load gets an advert
  float loadSeconds = 1.0f;    // real seconds a load takes
  float showSeconds = 5.0f;    // how long a shown interstitial stays open
  float clickRate = 0.0f;      // chance that the player clicks a shown one
  float retrySeconds = 10.0f;  // self-loading networks: wait after a failed load
};

struct AdsSettings {
  std::uint64_t seed = 12345;  // fill and click draws repeat run to run
  AdNetworkSettings vireo;
  AdNetworkSettings admob;

  static AdsSettings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
};

}  // namespace ads
