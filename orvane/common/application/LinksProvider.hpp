#pragma once
#include <string>
#include <string_view>

namespace orvane::common {

// The outside addresses, built from the GlobalLinksConfig of the cloud data
// holder. With no config every address is empty (and the miss is logged).
class LinksProvider {
 public:
  static constexpr std::string_view kBundleIdentifier = "com.orvane.gralmok";

  static std::string GetMoreGamesLink();
  static std::string GetPrivacyPolicyLink();
  static std::string GetTwitterPageLink();
  static std::string GetFacebookAppLink();
  static std::string GetFacebookPageLink();
  static std::string GetAppStoreLink();
};

}  // namespace orvane::common
