/*
 * Builds each outside address from the GlobalLinksConfig found at the moment of the call, so
 * nothing is cached here. The platform-specific links use the Android members. Callers get a
 * string of their own, empty when a plain link has no config behind it.
 */
#include "orvane/common/application/LinksProvider.hpp"

#include "engine/render/Application.hpp"
#include "log/Log.hpp"
#include "orvane/common/application/GlobalLinksConfig.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::common {
namespace {

// Null when there is no holder or the holder has no such config; each such call logs an error, so
// callers only need to test the pointer.
const GlobalLinksConfig* Config() {
  CommonDataHolder* holder = CommonDataHolder::Instance();
  const GlobalLinksConfig* config = holder ? holder->GetConfig<GlobalLinksConfig>() : nullptr;
  if (!config) logging::Error("links", "No GlobalLinksConfig in the cloud data holder; the link is empty");
  return config;
}

}  // namespace

std::string LinksProvider::MoreGamesLink() {
  const GlobalLinksConfig* c = Config();
  return c ? c->moreGamesLinkAndroid : std::string();
}

std::string LinksProvider::PrivacyPolicyLink() {
  const GlobalLinksConfig* c = Config();
  return c ? c->privacyPolicyLinkAndroid : std::string();
}

std::string LinksProvider::TwitterLink() {
  const GlobalLinksConfig* c = Config();
  return c ? c->twitterPageLink : std::string();
}

// An empty facebookAppID still gives the prefix alone, not an empty string.
std::string LinksProvider::SocialAppPageLink() {
  const GlobalLinksConfig* c = Config();
  return c ? std::string(GlobalLinksConfig::ANDROID_FACEBOOK_APP_PREFIX) + c->facebookAppID : std::string();
}

std::string LinksProvider::SocialPageLink() {
  const GlobalLinksConfig* c = Config();
  return c ? c->facebookPageLink : std::string();
}

// Needs no config to give an address: without one, or with an empty override, it is built from the
// running application's identifier.
std::string LinksProvider::StorePageLink() {
  const GlobalLinksConfig* c = Config();
  if (c && !c->appLinkOverrideAndroid.empty()) return c->appLinkOverrideAndroid;
  return std::string(GlobalLinksConfig::ANDROID_APP_LINK_PREFIX) + engine::Application::Current().identifier +
         std::string(GlobalLinksConfig::ANDROID_APP_LINK_POSTFIX);
}

}  // namespace orvane::common
