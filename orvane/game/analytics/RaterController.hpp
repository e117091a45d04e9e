#pragma once
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/analytics/RaterConfig.hpp"

namespace orvane::gralmok {

struct GameHistoryEntry;
struct GameHistory;

enum class RaterLocation : int { Menu = 0, Customisation = 1, Gameplay = 2 };
ENGINE_ENUM(RaterLocation, Menu, Customisation, Gameplay)

// Decides whether the app-rating prompt may show at a place, from the
// rating configuration, the prompt record of the save, the gameplay time,
// the quality level and the newest game; records displays and acceptances.
// Without a RaterConfig the prompt never shows.
class RaterController : public common::SingletonBehaviour<RaterController> {
 public:
  static constexpr std::string_view StoreReviewLinkPrefix = "market://details?id=";

  RaterController() = default;
  RaterController(const RaterController& o) : SingletonBehaviour(o) {}
  RaterController& operator=(const RaterController&) { return *this; }

  // Walks the configuration and the latest games; allocates nothing.
  bool ShouldShowRater(RaterLocation location);
  void RaterDisplayed();
  void RaterYesClicked();

  const RaterConfig* Config();
  void SetConfig(const RaterConfig* config) { config_ = config; }

  engine::Callbacks<> OnRaterDisplayed;
  engine::Callbacks<> OnRaterYesClicked;

  ENGINE_FIELDS(RaterController)

 private:
  bool BlockedByBadEnding(const GameHistoryEntry& latest, const RaterConfig& config) const;

  const RaterConfig* config_ = nullptr;
  bool configLooked_ = false;
};

// The last-game conditions of the prompt.
class RaterRules {
 public:
  static bool CheckLastGameConditions(const GameHistoryEntry& entry, GameHistory& history,
                                      const ExtendedRaterConditionConfig& config);
  static bool CheckGameplayConditions(const GameHistoryEntry& entry, GameHistory& history,
                                      const GameplayRaterConditionConfig& config);
};

// The prompt at one place: checks and shows it there.
class RaterDisplayController : public engine::Component {
 public:
  void OnStart() override;

  bool CheckIfShowPossible();
  void CheckAndShowIfPossible();
  void ShowRater();
  void OnRateClicked();

  bool checkOnStart = false;
  RaterLocation currentLocation = RaterLocation::Menu;
  bool checkReasonQuit = true;

  ENGINE_FIELDS(RaterDisplayController, checkOnStart, currentLocation, checkReasonQuit)
};

}  // namespace orvane::gralmok
