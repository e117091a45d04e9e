#pragma once
#include "orvane/common/currencies/CurrencyStorage.hpp"
#include "orvane/game/progression/PlayerProgress.hpp"

namespace orvane::gralmok {

// Whether the local player's saved progress looks edited. Only what play
// can never produce counts: a negative balance, stored experience or level
// beyond the game's limits, an attribute above its configured maximum (once
// a maximum is configured). A positive answer is logged and reported to
// analytics.
class SaveIntegrityCheck {
 public:
  static constexpr const char* kTamperedEvent = "Save:LooksEdited";

  static bool LooksTampered(const PlayerProgress& progress, const common::CurrencyStorage& currencies);
};

}  // namespace orvane::gralmok
