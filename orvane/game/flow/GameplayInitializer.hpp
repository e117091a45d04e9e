#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Marks the gameplay as started once its sub-scenes are loaded and lifts the
// loading screen a second later ("flowEvent_hideLoadingScreen").
class GameplayInitializer : public engine::Component {
 public:
  static constexpr float kScreenUnlockDelay = 1.0f;

  void OnCreate() override;
  void OnDestroy() override;

  void OnGameplayScenesLoaded();
  engine::Routine WaitForScreenUnlock(float seconds);

  ENGINE_FIELDS(GameplayInitializer)
};

}  // namespace orvane::gralmok
