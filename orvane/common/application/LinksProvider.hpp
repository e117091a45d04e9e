#pragma once
#include <string>

namespace orvane::common {

// The outside addresses, built from the GlobalLinksConfig of the cloud data
// holder. With no config every address is empty (and the miss is logged).
class LinksProvider {
 public:
  static std::string GetMoreGamesLink();
  static std::string GetPrivacyPolicyLink();
  static std::string GetTwitterPageLink();
  static std::string GetFacebookAppLink();
  static std::string GetFacebookPageLink();
  // The store page of the running application's bundle id, or the override.
  static std::string GetAppStoreLink();
};

}  // namespace orvane::common
