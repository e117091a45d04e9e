/*
 * Decides when the rating prompt shows, shows it and records the outcome. RaterDisplayController
 * first looks at how the last game was left and whether a purchase is running, then asks
 * RaterController, which weighs limits, play time and the newest game with the help of RaterRules.
 * A display is counted as soon as the popup is up; an acceptance is counted when the popup's OK
 * handler runs, and that also opens the store page. Both counts live in the player save and limit
 * later prompts.
 */
#include "orvane/game/analytics/RaterController.hpp"

#include <cstdint>
#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/ISaveTriggerSources.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RaterController);
ENGINE_TYPE(RaterController);
ENGINE_COMPONENT(RaterDisplayController);
ENGINE_TYPE(RaterDisplayController);
ENGINE_METHOD(RaterDisplayController, OnRateClicked);

const RaterConfig* RaterController::Config() {
  // The search runs once: a missing configuration is remembered too, so it is not looked for again
  // on every check. A configuration set earlier through SetConfig is used without a search.
  if (!config_ && !configLooked_) {
    config_ = GameConfigManager::Instance()->Find<RaterConfig>();
    configLooked_ = true;
  }
  return config_;
}

// The block lasts TimeCrappyLastActionsExpire seconds from the completion of a badly ended game.
// With 300, a game completed at 1,000,000 ms blocks until 1,300,000 ms, and at exactly that time
// the prompt is free again.
bool RaterController::BlockedByBadEnding(const GameHistoryEntry& latest, const RaterConfig& config) const {
  if (!latest.CrappyEnding) return false;
  // In 64 bits: a long block must not wrap into no block at all.
  const std::int64_t expiry = latest.TimeCompleted().MillisecondsSince1970() +
                              static_cast<std::int64_t>(config.TimeCrappyLastActionsExpire) * 1000;
  return cloud::CloudStatus::GetCurrentDateTime().MillisecondsSince1970() < expiry;
}

bool RaterController::ShouldShowRater(RaterLocation location) {
  const RaterConfig* config = Config();
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  if (!config || !save || !config->RaterEnabled) return false;
  const RaterStatistics& stats = save->RaterStats();
  // Either limit alone ends the prompt. With MaxDisplayCount 2, the counts 0 and 1 pass and 2 is
  // refused.
  if (stats.DisplayCount >= config->MaxDisplayCount || stats.ClickedCount >= config->MaxYesClickCount)
    return false;
  const int gameplayTime = save->GameStatistics().GetStat("gameplayTime");
  const int last = stats.LastDisplayGameplayTime;
  GameHistory& history = save->LatestGamesHistory();
  const GameHistoryEntry* latest = history.LatestGame();
  // Without a latest game no location shows the prompt, not even the menu's first time, and the
  // code below relies on the pointer.
  if (!latest) return false;
  const int quality = engine::QualitySettings::Current().Level();
  switch (location) {
    case RaterLocation::Gameplay:
      return config->Gameplay.IsDisplayTimeReached(gameplayTime, last, quality, stats.DisplayCount) &&
             RaterRules::CheckGameplayConditions(*latest, history, config->Gameplay);
    case RaterLocation::Customisation:
      if (!config->Customisation.IsDisplayTimeReached(gameplayTime, last, quality, stats.DisplayCount))
        return false;
      if (BlockedByBadEnding(*latest, *config)) return false;
      return RaterRules::CheckLastGameConditions(*latest, history, config->Customisation);
    case RaterLocation::Menu:
      if (BlockedByBadEnding(*latest, *config)) return false;
      // The first prompt in the menu needs only enough play time; the last-game conditions apply
      // from the second one on.
      if (stats.DisplayCount == 0)
        return config->Menu1stTime.IsDisplayTimeReached(gameplayTime, last, quality, 0);
      return config->MenuNextTime.IsDisplayTimeReached(gameplayTime, last, quality, stats.DisplayCount) &&
             RaterRules::CheckLastGameConditions(*latest, history, config->MenuNextTime);
  }
  return false;
}

// Co-op passes on a level-up or on an experience rate above the average times a ratio: with an
// average of 2 per second and a ratio of 1.5, the game must bring more than 3. In pvp a level-up
// does not pass by itself, it only selects another kill-death threshold, and reaching that
// threshold exactly is enough. Other modes fail.
bool RaterRules::CheckLastGameConditions(const GameHistoryEntry& entry, GameHistory& history,
                                         const ExtendedRaterConditionConfig& config) {
  switch (entry.Mode) {
    case GameMode::coop:
      return entry.HasLevelledUp ||
             entry.XpPerSecond() > history.AverageXpPerSecond(true) * config.HuntingXpTimeRatio();
    case GameMode::pvp:
      return entry.KillDeathRatio() >=
             (entry.HasLevelledUp ? config.PvpLvlUpKillDeathRatio() : config.PvpKillDeathRatio());
    default:
      return false;
  }
}

bool RaterRules::CheckGameplayConditions(const GameHistoryEntry& entry, GameHistory& history,
                                         const GameplayRaterConditionConfig& config) {
  if (!CheckLastGameConditions(entry, history, config)) return false;
  // A limit of 0 or less turns the alone-time check off. The minimum duration below still applies.
  const float limit = entry.Mode == GameMode::pvp ? config.MaxAloneTimeInPvP : config.MaxAloneTimeInHuntig;
  if (entry.Mode != GameMode::none && limit > 0.0f && entry.AloneTimeAtTheEnd > limit) return false;
  return entry.Duration >= config.MinCurrentGameTime;
}

void RaterController::RaterDisplayed() {
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  if (!save) return;
  RaterStatistics& stats = save->RaterStats();
  // The record changes before the callbacks run, so listeners read the new values. The play time
  // stored here is what ShouldShowRater later passes on as the time of the last display.
  ++stats.DisplayCount;
  stats.LastDisplayTime = cloud::CloudStatus::GetCurrentDateTime();
  stats.LastDisplayVersion = common::VersionUtils::CurrentIndexedVersion();
  stats.LastDisplayGameplayTime = save->GameStatistics().GetStat("gameplayTime");
  OnRaterDisplayed.Invoke();
  if (ISaveTriggerSources* sources = ISaveTriggerSources::Current()) sources->RaterDisplayed.Invoke();
}

void RaterController::RaterYesClicked() {
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  if (!save) return;
  RaterStatistics& stats = save->RaterStats();
  ++stats.ClickedCount;
  stats.LastYesClickedTime = cloud::CloudStatus::GetCurrentDateTime();
  stats.LastYesClickedVersion = common::VersionUtils::CurrentIndexedVersion();
  stats.LastYesClickGameplayTime = save->GameStatistics().GetStat("gameplayTime");
  OnRaterYesClicked.Invoke();
  if (ISaveTriggerSources* sources = ISaveTriggerSources::Current()) sources->RaterYesClicked.Invoke();
  // The store is opened last, once the acceptance is recorded and the listeners are told, because
  // opening a link can send the game to the background.
  engine::Application& app = engine::Application::Current();
  app.OpenUrl(std::string(StoreReviewLinkPrefix) + app.identifier);
}

void RaterDisplayController::OnStart() {
  if (checkOnStart) CheckAndShowIfPossible();
}

bool RaterDisplayController::CheckIfShowPossible() {
  if (checkReasonQuit) {
    // A game left for a purchase, a lost focus or an error holds the prompt back.
    const QuitReason last = GlobalFlowController::hasInstance()
                                ? GlobalFlowController::Instance()->LastReasonQuit()
                                : QuitReason::Pause;
    // Without a flow controller the reason counts as Pause, so the check goes on to the purchase
    // and the rating rules.
    if (last != QuitReason::QuitButton && last != QuitReason::Pause) return false;
  }
  if (GralIAPMediator::hasInstance() && GralIAPMediator::Instance()->IsIAPProcessing()) return false;
  return RaterController::Instance()->ShouldShowRater(currentLocation);
}

void RaterDisplayController::CheckAndShowIfPossible() {
  if (CheckIfShowPossible()) ShowRater();
}

void RaterDisplayController::ShowRater() {
  PopupCreator* popups = PopupCreator::Instance();
  auto* popup = dynamic_cast<QueryPopup*>(popups->ShowGralPopup(popups->PopupMap().RateUs()));
  // The cast gives null both for no popup and for one of another type. Leaving here keeps the
  // display uncounted, so a prompt that never came up does not use up MaxDisplayCount.
  if (!popup) {
    logging::Warn("stats", "No rating popup to show.");
    return;
  }
  popup->FillParameters(true, true, std::nullopt, std::nullopt, std::nullopt, true);
  // Setting a handler replaces the popup's current one, so that one is kept and run first.
  std::function<void()> previous = popup->OnOkClickedCustomMethod();
  // The popup can outlive this component. The reference then comes back empty and the click is
  // dropped, where a captured plain pointer would dangle.
  engine::Ref<RaterDisplayController> self(this);
  popup->SetOnOkClickedCustomMethod([previous, self] {
    if (previous) previous();
    if (RaterDisplayController* display = self.Get()) display->OnRateClicked();
  });
  RaterController::Instance()->RaterDisplayed();
}

void RaterDisplayController::OnRateClicked() { RaterController::Instance()->RaterYesClicked(); }

}  // namespace orvane::gralmok
