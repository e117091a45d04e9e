#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orvane::network {

// The allowed cloud regions of the world's room client, as its enabled-region
// bit set ("eu" 1, "us" 2, "asia" 4, "jp" 8, "au" 16, "usw" 32, "sa" 64,
// "cae" 128). Every change makes the client measure its best region anew.
class NetworkRegions {
 public:
  // Enables exactly the listed regions; unknown names enable nothing.
  static void SetAvailableRegions(const std::vector<std::string>& regions);
  static void SetRegionEnabled(std::string_view region, bool enabled);
  // 0 for a name that is not a region.
  static int GetRegionFlag(std::string_view region);
  static bool IsRegionEnabled(std::string_view region);
  // In table order.
  static std::vector<std::string> GetEnabledRegions();
  static void ClearStoredBestRegion();
};

}  // namespace orvane::network
