#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// How much of the player's recent games and actions the history keeps, and
// how many deaths in a row make a game end badly.
class GameHistoryConfig : public engine::Asset {
 public:
  int MaxGameHistoryEntries = 10;
  int MaxActionHistoryEntries = 20;
  int MinDeathsInRowBadEnding = 3;

  static const common::DocumentFields<GameHistoryConfig>& Document();

  ENGINE_FIELDS(GameHistoryConfig, MaxGameHistoryEntries, MaxActionHistoryEntries, MinDeathsInRowBadEnding)
};

}  // namespace orvane::gralmok
