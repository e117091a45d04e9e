/*
 * Ties the members of GlobalLinksConfig to their names in the configuration document and registers
 * the class with its asset path. LinksProvider reads the filled members to build the addresses
 * that get opened.
 */
#include "orvane/common/application/GlobalLinksConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::common {

ENGINE_TYPE(GlobalLinksConfig);

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const DocumentFields<GlobalLinksConfig>& GlobalLinksConfig::Document() {
  using C = GlobalLinksConfig;
  // The order of the String calls is the document order, which differs from that of ENGINE_FIELDS;
  // each String is followed by its own Via.
  static const auto fields = DocumentFields<C>()
                                 .String("FacebookAppID", &C::facebookAppID)
                                 .Via("facebookAppID")
                                 .String("FacebookPageLink", &C::facebookPageLink)
                                 .Via("facebookPageLink")
                                 .String("MoreGamesLinkIOS", &C::moreGamesLinkIOS)
                                 .Via("moreGamesLinkIOS")
                                 .String("MoreGamesLinkAndroid", &C::moreGamesLinkAndroid)
                                 .Via("moreGamesLinkAndroid")
                                 .String("AppLinkOverrideAndroid", &C::appLinkOverrideAndroid)
                                 .Via("appLinkOverrideAndroid")
                                 .String("AppLinkOverrideIOS", &C::appLinkOverrideIOS)
                                 .Via("appLinkOverrideIOS")
                                 .String("PrivacyPolicyLinkIOS", &C::privacyPolicyLinkIOS)
                                 .Via("privacyPolicyLinkIOS")
                                 .String("PrivacyPolicyLinkAndroid", &C::privacyPolicyLinkAndroid)
                                 .Via("privacyPolicyLinkAndroid")
                                 .String("TwitterPageLink", &C::twitterPageLink)
                                 .Via("twitterPageLink");
  return fields;
}

// The path ends in GlobalLinkConfig, without the s of the class name.
ORV_DOCUMENT_CONFIG(GlobalLinksConfig, "Assets/CustomGameData/Resources/Configs/GlobalLinkConfig");

}  // namespace orvane::common
