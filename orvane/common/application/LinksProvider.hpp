#pragma once
#include <string>

namespace orvane::common {

// The outside addresses, built from the GlobalLinksConfig of the cloud data
// holder. With no config every address is empty (and the miss is logged).
class LinksProvider {
 public:
  static std::string MoreGamesLink();
  static std::string PrivacyPolicyLink();
  static std::string TwitterLink();
  static std::string SocialAppPageLink();
  static std::string SocialPageLink();
  // The store page of the running application's bundle id, or the override.
  static std::string StorePageLink();
};

}  // namespace orvane::common
