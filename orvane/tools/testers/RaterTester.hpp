#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/analytics/RaterController.hpp"

namespace orvane::tools {

// Asks the rating prompt whether it would show at `place`, or reports a
// display or a "yes" to it, on the frame after the request flag is set.
class RaterTester : public engine::Component {
 public:
  void CheckShouldShowRater();
  void SimulateRaterDisplayed();
  void SimulateRaterYesClicked();

  void OnStart() override;
  void OnFrame() override;

  gralmok::RaterLocation place = gralmok::RaterLocation::Menu;
  bool checkShouldShow = false;
  bool shouldShowResult = false;
  bool simulateDisplayed = false;
  bool simulateYesClicked = false;
  engine::Ref<gralmok::RaterController> raterController;

  ENGINE_FIELDS(RaterTester, place, checkShouldShow, shouldShowResult, simulateDisplayed, simulateYesClicked,
                raterController)
};

}  // namespace orvane::tools
