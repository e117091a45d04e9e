#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace orvane::common {

// Opens the game's page in the social network's app, and its web page when
// the app did not take over within a second (the game was not paused).
class FacebookLinkOpener : public engine::Component {
 public:
  void openFacebook();
  void OnAppPause(bool paused) override;

  bool isOpening = false;
  bool pausedWhileOpening = false;
  float openStartTime = 0.0f;

 private:
  engine::Routine OpenFacebookPage();
  float RealTime() const;
};

}  // namespace orvane::common
