/*
 * Turns three request flags into calls on the rating controller. OnStart sees to a controller
 * reference, and OnFrame tests the flags in turn; each handler clears its own flag first, so one
 * set gives one call.
 */
#include "orvane/tools/testers/RaterTester.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(RaterTester);
ENGINE_TYPE(RaterTester);

void RaterTester::OnStart() {
  if (raterController) return;
  // Tries the own object, then the loaded ones, and adds a controller to the own object only when
  // both searches fail.
  raterController = GetComponent<gralmok::RaterController>();
  if (!raterController) raterController = engine::FindFirst<gralmok::RaterController>();
  if (!raterController) raterController = GetObject().AddComponent<gralmok::RaterController>();
}

void RaterTester::OnFrame() {
  if (checkShouldShow) CheckShouldShowRater();
  if (simulateDisplayed) SimulateRaterDisplayed();
  if (simulateYesClicked) SimulateRaterYesClicked();
}

void RaterTester::CheckShouldShowRater() {
  checkShouldShow = false;
  if (gralmok::RaterController* rater = raterController.Get())
    shouldShowResult = rater->ShouldShowRater(place);
}

void RaterTester::SimulateRaterDisplayed() {
  simulateDisplayed = false;
  gralmok::RaterController::Instance()->RaterDisplayed();
}

void RaterTester::SimulateRaterYesClicked() {
  simulateYesClicked = false;
  gralmok::RaterController::Instance()->RaterYesClicked();
}

}  // namespace orvane::tools
