#include "orvane/common/application/GlobalLinksConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::common {

ENGINE_TYPE(GlobalLinksConfig);

const DocumentFields<GlobalLinksConfig>& GlobalLinksConfig::Document() {
  using C = GlobalLinksConfig;
  static const auto fields = DocumentFields<C>()
                                 .String("FacebookAppID", &C::facebookAppID)
                                 .String("FacebookPageLink", &C::facebookPageLink)
                                 .String("MoreGamesLinkIOS", &C::moreGamesLinkIOS)
                                 .String("MoreGamesLinkAndroid", &C::moreGamesLinkAndroid)
                                 .String("AppLinkOverrideAndroid", &C::appLinkOverrideAndroid)
                                 .String("AppLinkOverrideIOS", &C::appLinkOverrideIOS)
                                 .String("PrivacyPolicyLinkIOS", &C::privacyPolicyLinkIOS)
                                 .String("PrivacyPolicyLinkAndroid", &C::privacyPolicyLinkAndroid)
                                 .String("TwitterPageLink", &C::twitterPageLink);
  return fields;
}

ORV_DOCUMENT_CONFIG(GlobalLinksConfig, "Assets/CustomGameData/Resources/Configs/GlobalLinkConfig");

}  // namespace orvane::common
