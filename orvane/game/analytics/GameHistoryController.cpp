/*
 * Keeps one record of the current game and copies it into the saved history after each change.
 * GameplayStarted fills a fresh record, hooks the player, frame rate, level and ping callbacks and
 * adds the record to the save; callbacks and Add methods then refresh the duration, change the
 * record and call Store. GameplayFinished settles the player average, notes the reason and unhooks
 * all but the ping listener. The player and frame rate averages are weighted by time, so the
 * duration must be fresh before they are computed, and the time of the last sample moves on only
 * afterwards.
 */
#include "orvane/game/analytics/GameHistoryController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/application/FpsCounter.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/analytics/GameContext.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/network/PingChecker.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameHistoryController);
ENGINE_TYPE(GameHistoryController);

namespace {

bool IsDeath(ActionHistoryEntry::HistoryActionType type) {
  using T = ActionHistoryEntry::HistoryActionType;
  return type == T::DeathByNPC || type == T::DeathByPlayer;
}

}  // namespace

const GameHistoryConfig& GameHistoryController::Config() {
  // Looked up once and kept as a pointer, so the manager's config object must outlive this
  // controller.
  if (!cachedConfig) cachedConfig = &GameConfigManager::Instance()->Get<GameHistoryConfig>();
  return *cachedConfig;
}

// Only differences of this clock matter: startTime is taken from it and subtracted again.
float GameHistoryController::GameClock() const { return static_cast<float>(GetWorld().GetTime().time); }

int GameHistoryController::CurrentPlayerCount() {
  if (!common::CharacterCaches::hasInstance()) return 0;
  return static_cast<int>(common::CharacterCaches::Instance()->PlayerCaches().size());
}

void GameHistoryController::GameplayStarted() {
  // A start without a finish before it drops the old hooks first; otherwise the old callbacks
  // would stay on beside the new ones. The earlier game stays in the save as last stored.
  if (recording_) Detach();
  PlayerSaveManager* saves = PlayerSaveManager::Instance();
  // Held as a Ref so that Store and Detach notice when the manager is gone.
  playerSaveManager_ = engine::Ref<PlayerSaveManager>(saves);
  levelListener_ =
      saves->GetMainPlayerRPGController().OnLevelChange.Add(this, &GameHistoryController::OnLevelChanged);

  GameHistoryEntry& entry = currentEntry.emplace();
  entry.Mode = GameContext::CurrentMode();
  entry.MapName = std::string(GameContext::CurrentMapName());
  entry.TimeStarted = cloud::CloudStatus::GetCurrentDateTime();
  recording_ = true;
  // Deaths of an earlier game must not make this one end badly.
  actionHistory.clear();

  startTime = GameClock();
  if (common::CommonSaveHolder* common = common::CommonSaveManager::Instance()->SaveHolder())
    gameplayTimeAtStart = common->GameStatistics().GetStat("gameplayTime");
  pingSampleCount = 0;

  if (!pingChecker) {
    network::PingChecker* checker = GetObject().GetComponent<network::PingChecker>();
    if (!checker) {
      checker = GetObject().AddComponent<network::PingChecker>();
      // A newly added checker has no listener from here yet, so the flag left by a former one must
      // not carry over.
      pingListenerAttached = false;
    }
    pingChecker = engine::Ref<network::PingChecker>(checker);
  }
  lastFpsSample = 0.0f;
  fpsListener_ = common::FpsCounter::Instance()->OnFpsChanged.Add(this, &GameHistoryController::OnFrameRate);

  // The checker replaces a sampling already running, so one recorder keeps
  // one sampling routine however many games it records.
  if (network::PingChecker* checker = pingChecker.Get()) {
    checker->StartWithValues(PingCheckInterval, PingSampleWindow);
    if (!pingListenerAttached) {
      checker->AveragePingReported.Add(this, &GameHistoryController::OnPingMeasured);
      pingListenerAttached = true;
    }
  }

  lastPlayerCountChange = 0.0f;
  const int players = CurrentPlayerCount();
  // The starting count seeds the last, highest and average values, so a game that nobody joins or
  // leaves still has all three.
  entry.PlayersWhenLeft = entry.MaxPlayersCount = players;
  entry.AvgPlayersCount = static_cast<float>(players);
  common::CharacterCaches* registry = common::CharacterCaches::Instance();
  playerAddedListener_ = registry->OnPlayerCacheAdded.Add(this, &GameHistoryController::HandlePlayerAdded);
  playerRemovedListener_ =
      registry->OnPlayerCacheRemoved.Add(this, &GameHistoryController::HandlePlayerRemoved);

  entry.Quality = engine::QualitySettings::Current().Level();

  // Refreshed before the record is added, so the save starts with a current duration and alone
  // time.
  RefreshDuration();
  if (PlayerSaveHolder* save = saves->SaveHolder())
    save->LatestGamesHistory().AddGame(entry, Config().MaxGameHistoryEntries);
}

void GameHistoryController::GameplayFinished(QuitReason reason) {
  // A second finish, or one without a start, changes nothing.
  if (!recording_) return;
  RefreshDuration();
  // Closes the stretch since the last change of the player count, up to the duration just
  // refreshed.
  RecomputeAveragePlayers(CurrentPlayerCount());
  currentEntry->ReasonQuit = reason;
  Store();
  // Comes last because RefreshDuration does nothing once Detach has cleared recording_.
  Detach();
}

void GameHistoryController::Detach() {
  recording_ = false;
  // The sources may be gone already at shutdown, hence the checks. The ping listener is left on,
  // and pingListenerAttached stays true for the next game.
  if (common::CharacterCaches::hasInstance()) {
    common::CharacterCaches* registry = common::CharacterCaches::Instance();
    registry->OnPlayerCacheAdded.Remove(playerAddedListener_);
    registry->OnPlayerCacheRemoved.Remove(playerRemovedListener_);
  }
  if (common::FpsCounter::hasInstance()) common::FpsCounter::Instance()->OnFpsChanged.Remove(fpsListener_);
  if (PlayerSaveManager* saves = playerSaveManager_.Get())
    saves->GetMainPlayerRPGController().OnLevelChange.Remove(levelListener_);
  playerAddedListener_ = playerRemovedListener_ = fpsListener_ = levelListener_ = 0;
}

void GameHistoryController::OnDestroy() {
  // A recorder destroyed in mid-game must not leave these callbacks pointing at it.
  if (recording_) Detach();
}

void GameHistoryController::RefreshDuration() {
  // A finished record keeps taking what arrives late (experience, events,
  // ping reports) but keeps its end: the rejoin offer counts from it, and
  // the ping checker goes on reporting long after the game.
  if (!currentEntry || !recording_) return;
  GameHistoryEntry& entry = *currentEntry;
  entry.Duration = GameClock() - startTime;
  // With at most one player left, the time since the last change is time alone: a change at 90 and
  // a duration of 150 give 60.
  entry.AloneTimeAtTheEnd = entry.PlayersWhenLeft <= 1 ? entry.Duration - lastPlayerCountChange : 0.0f;
}

// Needs currentEntry to be set. If there is no save, or the history no longer holds a record with
// this key, nothing is written.
void GameHistoryController::Store() {
  PlayerSaveManager* saves = playerSaveManager_.Get();
  PlayerSaveHolder* save = saves ? saves->SaveHolder() : nullptr;
  if (!save) return;
  const std::int64_t key = currentEntry->DiriziKey();
  for (GameHistoryEntry& stored : save->LatestGamesHistory().LatestGames)
    if (stored.DiriziKey() == key) {
      stored = *currentEntry;
      return;
    }
}

void GameHistoryController::AddXpCollected(int amount) {
  if (!currentEntry) return;
  RefreshDuration();
  currentEntry->XpReceived += amount;
  Store();
}

void GameHistoryController::AddPointsCollected(int amount) {
  if (!currentEntry) return;
  RefreshDuration();
  currentEntry->PointsReceived += amount;
  Store();
}

void GameHistoryController::AddGemsCollected(int amount) {
  if (!currentEntry) return;
  RefreshDuration();
  currentEntry->GemsReceived += amount;
  Store();
}

void GameHistoryController::AddAction(HistoryActionType type, int points) {
  const auto byTime = [](const ActionHistoryEntry& a, const ActionHistoryEntry& b) {
    return a.timeElapsed < b.timeElapsed;
  };
  // Puts the oldest first, so that the erase below drops the oldest events.
  std::stable_sort(actionHistory.begin(), actionHistory.end(), byTime);
  // A limit below 1 keeps the latest event only.
  const auto limit = static_cast<std::size_t>(std::max(Config().MaxActionHistoryEntries, 1));
  while (actionHistory.size() >= limit) actionHistory.erase(actionHistory.begin());
  actionHistory.emplace_back(type, GameClock() - startTime, points);

  // Without a record the event is kept for the crappy-ending walk only; a
  // finished record goes on counting until the next game replaces it.
  if (!currentEntry) return;
  GameHistoryEntry& entry = *currentEntry;
  // Judged after the new event is in, so a death that completes the run counts at once.
  entry.CrappyEnding = IsCrappyEnding();
  switch (type) {
    case HistoryActionType::KillNPC:
      ++entry.NpcKills;
      break;
    case HistoryActionType::KillPlayer:
      ++entry.PlayerKills;
      break;
    case HistoryActionType::DeathByNPC:
      ++entry.DeathsByNpc;
      break;
    case HistoryActionType::DeathByPlayer:
      ++entry.DeathsByPlayer;
      break;
    // Points events raise no counter here, but the ending is still judged again and the record
    // stored.
    default:
      break;
  }
  RefreshDuration();
  Store();
}

// Walks back from the newest event. With 2 deaths needed, the sequence death, NPC kill, death is a
// bad ending outside coop, where the kill is passed over, but not in coop, where it stops the walk
// after one death. An empty history gives false.
bool GameHistoryController::IsCrappyEnding() {
  const bool coop = GameContext::CurrentMode() == GameMode::coop;
  const int needed = Config().MinDeathsInRowBadEnding;
  int deaths = 0;
  for (auto it = actionHistory.rbegin(); it != actionHistory.rend(); ++it) {
    const HistoryActionType type = it->typeOfAction;
    // Outside coop only a player kill breaks a run of deaths.
    if (!coop && (type == HistoryActionType::KillNPC || type == HistoryActionType::PointsForNPC ||
                  type == HistoryActionType::PointsForPlayer))
      continue;
    if (!IsDeath(type)) return false;
    // A setting below 1 acts like 1, as the first death already meets it.
    if (++deaths >= needed) return true;
  }
  return false;
}

// Weights the old average by the time up to the last change and the last count by the time since.
// An average of 2 up to 60, then 3 players until 100, gives (60 * 2 + 40 * 3) / 100 = 2.4. With no
// time passed it takes the given count.
void GameHistoryController::RecomputeAveragePlayers(int count) {
  GameHistoryEntry& entry = *currentEntry;
  if (entry.Duration > 0.0f)
    entry.AvgPlayersCount =
        (lastPlayerCountChange * entry.AvgPlayersCount +
         (entry.Duration - lastPlayerCountChange) * static_cast<float>(entry.PlayersWhenLeft)) /
        entry.Duration;
  else
    entry.AvgPlayersCount = static_cast<float>(count);
}

void GameHistoryController::OnPlayerCountChanged() {
  if (!recording_) return;
  RefreshDuration();
  // Read afresh from the registry instead of stepped by one, so joins and leaves can share this
  // method.
  const int players = CurrentPlayerCount();
  GameHistoryEntry& entry = *currentEntry;
  entry.MaxPlayersCount = std::max(entry.MaxPlayersCount, players);
  RecomputeAveragePlayers(players);
  // The count and the time of the change move on only after the average has used the old ones.
  entry.PlayersWhenLeft = players;
  lastPlayerCountChange = entry.Duration;
  Store();
}

void GameHistoryController::HandlePlayerAdded(common::CharacterCache*) { OnPlayerCountChanged(); }
void GameHistoryController::HandlePlayerRemoved(common::CharacterCache*) { OnPlayerCountChanged(); }

void GameHistoryController::OnFrameRate(float fps) {
  if (!recording_) return;
  RefreshDuration();
  GameHistoryEntry& entry = *currentEntry;
  // The new rate stands for the whole time since the last sample: an average of 60 up to 10, then
  // 30 at 12, gives (2 * 30 + 10 * 60) / 12 = 55.
  entry.AvgFPS =
      entry.Duration > 0.0f
          ? ((entry.Duration - lastFpsSample) * fps + lastFpsSample * entry.AvgFPS) / entry.Duration
          : 0.0f;
  lastFpsSample = entry.Duration;
  Store();
}

void GameHistoryController::OnPingMeasured(float ping) {
  // The checker goes on after the game: its reports update the kept record.
  if (!currentEntry) return;
  GameHistoryEntry& entry = *currentEntry;
  // A plain mean over the reports, not weighted by time: 50 after 3 reports, then 90, gives (150 +
  // 90) / 4 = 60.
  entry.AvgPing =
      (entry.AvgPing * static_cast<float>(pingSampleCount) + ping) / static_cast<float>(pingSampleCount + 1);
  ++pingSampleCount;
  RefreshDuration();
  Store();
}

void GameHistoryController::OnLevelChanged(int) {
  if (!recording_) return;
  RefreshDuration();
  currentEntry->HasLevelledUp = true;
  Store();
}

}  // namespace orvane::gralmok
