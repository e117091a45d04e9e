/*
 * Asks the rating display, once at start, to show itself if its own conditions allow.
 */
#include "orvane/game/customization/CustomisationPopupsController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomisationPopupsController);
ENGINE_TYPE(CustomisationPopupsController);

RaterDisplayController* CustomisationPopupsController::RaterDisplayer() {
  // A found controller is kept in the reference; while there is none, each call searches again.
  if (!raterDisplayer.Get()) raterDisplayer = engine::FindFirst<RaterDisplayController>();
  return raterDisplayer.Get();
}

void CustomisationPopupsController::OnStart() {
  if (RaterDisplayController* rater = RaterDisplayer()) rater->CheckAndShowIfPossible();
}

}  // namespace orvane::gralmok
