#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/analytics/RaterController.hpp"

namespace orvane::gralmok {

// Offers the rating prompt when customisation starts, when its conditions allow.
class CustomisationPopupsController : public engine::Component {
 public:
  void OnStart() override;

  // Set in the scene, else the first in the loaded scenes; null without one.
  RaterDisplayController* RaterDisplayer();

  engine::Ref<RaterDisplayController> raterDisplayer;

  ENGINE_FIELDS(CustomisationPopupsController, raterDisplayer)
};

}  // namespace orvane::gralmok
