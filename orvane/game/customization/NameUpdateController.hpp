#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/GralSaveController.hpp"

namespace orvane::gralmok {

// Sends a changed player name on: a save of the player data (which carries
// the name from the setup) and the backend's player state. The first eleven
// names go at once; after that a name needs `count` × 300 s since the first
// update or 1200 s since the last call. A refused call still counts as the
// last call. Counters start afresh with every customisation scene.
class NameUpdateController : public engine::Component {
 public:
  static constexpr std::int32_t kFreeUpdates = 10;
  static constexpr float kSpacingPerUpdate = 300.0f;
  static constexpr float kPauseAfterLastCall = 1200.0f;
  static constexpr float kSaveDelay = 3.0f;

  void UpdateName(const std::string& name);

  // The scene's save controller, found on first use and kept; null without one.
  GralSaveController* GralSave();

  std::int32_t nameUpdatesCount = 0;
  float firstUpdateTime = -1.0f;
  float lastUpdateTime = 0.0f;

  ENGINE_FIELDS(NameUpdateController, nameUpdatesCount, firstUpdateTime, lastUpdateTime)

 private:
  bool MaySend(float now) const;
  void Send(const std::string& name);

  engine::Ref<GralSaveController> gralSave_;
};

}  // namespace orvane::gralmok
