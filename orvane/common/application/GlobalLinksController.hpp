#pragma once
#include "engine/core/Component.hpp"

namespace orvane::common {

// Button handlers that open the configured outside addresses.
class GlobalLinksController : public engine::Component {
 public:
  void OpenMoreGames();
  void OpenPrivacyPolicy();
  void OpenTwitterPage();
};

}  // namespace orvane::common
