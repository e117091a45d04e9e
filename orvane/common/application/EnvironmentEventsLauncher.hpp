#pragma once
#include <string_view>

#include "engine/core/Component.hpp"

namespace orvane::common {

// Placed in a scene, announces its loading and unloading on the bus.
class EnvironmentEventsLauncher : public engine::Component {
 public:
  static constexpr std::string_view kSceneLoaded = "environmentEvent_sceneLoaded";
  static constexpr std::string_view kSceneUnloaded = "environmentEvent_sceneUnloaded";

  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace orvane::common
