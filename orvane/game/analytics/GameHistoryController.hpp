#pragma once
#include <optional>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/analytics/ActionHistoryEntry.hpp"
#include "orvane/game/analytics/GameHistoryConfig.hpp"
#include "orvane/game/progression/GameHistoryEntry.hpp"

namespace orvane::common {
class CharacterCache;
}
namespace orvane::network {
class PingChecker;
}

namespace orvane::gralmok {

class PlayerSaveManager;

// Records the game in progress into the saved history, from gameplay start
// to gameplay finish: players seen, frame rate, ping, kills, deaths, what was
// received, whether the player levelled up, why the game was left, and
// whether it ended with a run of deaths. The record is stored at the start,
// so the save always holds the running game as its newest record; the
// recorder keeps that stored record up to date until the game finishes. A
// finished record takes nothing more, so its end time (and the rejoin
// window it opens) stays where the game ended.
class GameHistoryController : public common::SingletonBehaviour<GameHistoryController> {
 public:
  using HistoryActionType = ActionHistoryEntry::HistoryActionType;

  static constexpr float PingCheckInterval = 0.25f;
  static constexpr int PingSampleWindow = 20;

  GameHistoryController() = default;
  // A copy records nothing.
  GameHistoryController(const GameHistoryController& o) : SingletonBehaviour(o) {}
  GameHistoryController& operator=(const GameHistoryController&) { return *this; }

  void OnDestroy() override;

  void GameplayStarted();
  void GameplayFinished(QuitReason reason);

  // Additions to the game in progress; ignored while none is.
  void AddXpCollected(int amount);
  void AddPointsCollected(int amount);
  void AddGemsCollected(int amount);
  void AddAction(HistoryActionType type, int points);

  // The data holder's configuration, or its defaults without one.
  const GameHistoryConfig& Config();

  // The record of the current (or last finished) game; null before the first.
  const GameHistoryEntry* CurrentEntry() const { return currentEntry ? &*currentEntry : nullptr; }
  bool IsRecording() const { return recording_; }
  const std::vector<ActionHistoryEntry>& ActionHistory() const { return actionHistory; }

  void HandlePlayerAdded(common::CharacterCache* character);
  void HandlePlayerRemoved(common::CharacterCache* character);
  void OnFrameRate(float fps);
  void OnPingMeasured(float ping);
  void OnLevelChanged(int level);

  ENGINE_FIELDS(GameHistoryController)

 private:
  float GameClock() const;
  static int CurrentPlayerCount();
  void RefreshDuration();
  void RecomputeAveragePlayers(int count);
  void OnPlayerCountChanged();
  bool IsCrappyEnding();
  // Copies the record into its stored copy (found by its start key).
  void Store();
  void Detach();

  std::vector<ActionHistoryEntry> actionHistory;
  std::optional<GameHistoryEntry> currentEntry;
  const GameHistoryConfig* cachedConfig = nullptr;
  engine::Ref<PlayerSaveManager> playerSaveManager_;
  float startTime = 0.0f;
  int gameplayTimeAtStart = 0;
  int pingSampleCount = 0;
  bool pingListenerAttached = false;
  engine::Ref<network::PingChecker> pingChecker;
  float lastPlayerCountChange = 0.0f;
  float lastFpsSample = 0.0f;
  bool recording_ = false;
  engine::CallbackId levelListener_ = 0;
  engine::CallbackId fpsListener_ = 0;
  engine::CallbackId playerAddedListener_ = 0;
  engine::CallbackId playerRemovedListener_ = 0;
};

}  // namespace orvane::gralmok
