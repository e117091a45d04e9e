#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/QuitReason.hpp"
#include "orvane/game/flow/GameplayStatus.hpp"

namespace orvane::gralmok {

// Tracks one stay in gameplay: Inactive, Loading, Active, Unloading, Inactive.
// A request out of that order is refused with a warning and changes nothing.
// Becoming Active broadcasts "flowEvent_gameplayStarted"; leaving Active
// broadcasts "flowEvent_gameplayFinished" with the quit reason, so a stay
// abandoned while loading never announces an end it did not start.
class GameplayStatusManager : public common::SingletonBehaviour<GameplayStatusManager> {
 public:
  GameplayStatusManager() = default;
  GameplayStatusManager(const GameplayStatusManager& o) : SingletonBehaviour(o) {}
  GameplayStatusManager& operator=(const GameplayStatusManager&) { return *this; }

  // Inactive from creation, so a request made before the first frame is kept.
  GameplayStatus CurrentStatus() const { return currentStatus; }

  void SetLoading();
  void SetActive();
  void SetUnloading(QuitReason reason);
  void SetInactive();

  ENGINE_FIELDS(GameplayStatusManager)

 private:
  void Refuse(const char* requested) const;

  GameplayStatus currentStatus = GameplayStatus::Inactive;
};

}  // namespace orvane::gralmok
