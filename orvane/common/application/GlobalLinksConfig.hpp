/*
 * Holds the configured outside links as plain strings, along with the fixed prefixes and postfixes
 * that turn an identifier into an address. Document() describes how the members are named in the
 * configuration document, and LinksProvider reads the members directly instead of going through
 * the accessors.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {

// The addresses the game opens outside itself, filled from the global
// configuration document and reached through the cloud data holder.
class GlobalLinksConfig : public engine::Asset {
 public:
  // LinksProvider::StorePageLink joins prefix, application identifier and postfix in that order.
  static constexpr std::string_view ANDROID_APP_LINK_PREFIX =
      "https://play.google.com/store/apps/details?id=";
  static constexpr std::string_view ANDROID_APP_LINK_POSTFIX = "";
  static constexpr std::string_view IOS_APP_LINK_PREFIX = "https://apps.apple.com/app/id";
  static constexpr std::string_view IOS_APP_LINK_POSTFIX = "";
  // Goes in front of facebookAppID to form the link tried before facebookPageLink.
  static constexpr std::string_view ANDROID_FACEBOOK_APP_PREFIX = "https://fb.com/";
  static constexpr std::string_view IOS_FACEBOOK_APP_PREFIX = "https://fb.com/profile.php?id=";

// Makes a getter and a setter for one member. The getter returns a reference into the config, so
// it lasts no longer than the config; the setter copies the text, so the caller's buffer may go
// away.
#define ORV_LINK_PROPERTY(Name, field)              \
  const std::string& Name() const { return field; } \
  void Set##Name(std::string_view value) { field = value; }
  ORV_LINK_PROPERTY(FacebookAppID, facebookAppID)
  ORV_LINK_PROPERTY(FacebookPageLink, facebookPageLink)
  ORV_LINK_PROPERTY(TwitterPageLink, twitterPageLink)
  ORV_LINK_PROPERTY(MoreGamesLinkAndroid, moreGamesLinkAndroid)
  ORV_LINK_PROPERTY(MoreGamesLinkIOS, moreGamesLinkIOS)
  ORV_LINK_PROPERTY(PrivacyPolicyLinkAndroid, privacyPolicyLinkAndroid)
  ORV_LINK_PROPERTY(PrivacyPolicyLinkIOS, privacyPolicyLinkIOS)
  ORV_LINK_PROPERTY(AppLinkOverrideAndroid, appLinkOverrideAndroid)
  ORV_LINK_PROPERTY(AppLinkOverrideIOS, appLinkOverrideIOS)
#undef ORV_LINK_PROPERTY

  std::string facebookAppID;
  // The web page FacebookLinkOpener falls back to.
  std::string facebookPageLink;
  std::string twitterPageLink;
  std::string moreGamesLinkAndroid;
  std::string moreGamesLinkIOS;
  std::string privacyPolicyLinkAndroid;
  std::string privacyPolicyLinkIOS;
  // When not empty, replaces the whole store address, not just its prefix.
  std::string appLinkOverrideAndroid;
  std::string appLinkOverrideIOS;

  // The members this carries in the cloud documents, in their order.

  static const DocumentFields<GlobalLinksConfig>& Document();

  // A link is named in the accessor list, here and in Document(); a new one has to be added to
  // each.
  ENGINE_FIELDS(GlobalLinksConfig, facebookAppID, facebookPageLink, twitterPageLink, moreGamesLinkAndroid,
                moreGamesLinkIOS, privacyPolicyLinkAndroid, privacyPolicyLinkIOS, appLinkOverrideAndroid,
                appLinkOverrideIOS)
};

}  // namespace orvane::common
