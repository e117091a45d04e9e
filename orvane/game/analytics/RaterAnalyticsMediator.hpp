#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Reports each display and acceptance of the app-rating prompt.
class RaterAnalyticsMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnRaterDisplayed();
  void OnRaterYesClicked();

  ENGINE_FIELDS(RaterAnalyticsMediator)
};

}  // namespace orvane::gralmok
