/*
 * Tries the app link first, waits a second, then decides from the pause flag and the elapsed real
 * time whether to open the web page too. OnAppPause and the routine communicate only through the
 * two flags.
 */
#include "orvane/common/application/FacebookLinkOpener.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/application/LinksProvider.hpp"
#include "web/WebClient.hpp"

namespace orvane::common {

float FacebookLinkOpener::RealTime() const {
  return static_cast<float>(GetObject().GetWorld().GetTime().realtimeSinceStartup);
}

void FacebookLinkOpener::openFacebook() {
  // Cleared before each attempt, or a pause from earlier play would pass for the app taking over.
  pausedWhileOpening = false;
  if (isOpening) return;
  openStartTime = RealTime();
  StartRoutine(OpenFacebookPage());
}

engine::Routine FacebookLinkOpener::OpenFacebookPage() {
  isOpening = true;
  web::WebClient::Get().OpenUrl(LinksProvider::SocialAppPageLink());
  co_await engine::WaitSeconds{1.0f};
  if (pausedWhileOpening) {
    // isOpening needs no reset here, since OnAppPause has already cleared it.
    pausedWhileOpening = false;  // the app took over
    co_return;
  }
  isOpening = false;
  // A game frozen for two seconds or more was most likely away in the app.
  if (RealTime() - openStartTime < 2.0f) web::WebClient::Get().OpenUrl(LinksProvider::SocialPageLink());
}

// Runs the same for either argument value, so a resume also sets the flag.
void FacebookLinkOpener::OnAppPause(bool /*paused*/) {
  isOpening = false;
  pausedWhileOpening = true;
}

ENGINE_COMPONENT(FacebookLinkOpener);
ENGINE_METHOD(FacebookLinkOpener, openFacebook);

}  // namespace orvane::common
