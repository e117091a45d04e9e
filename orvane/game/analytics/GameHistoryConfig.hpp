#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// How much of the player's recent games and actions the history keeps, and
// how many deaths in a row make a game end badly.
class GameHistoryConfig : public engine::Asset {
 public:
  int MaxGameHistoryEntries = 5;  // below 1: no limit
  int MaxActionHistoryEntries = 10;
  int MinDeathsInRowBadEnding = 2;

  static const common::DocumentFields<GameHistoryConfig>& Document();

  ENGINE_FIELDS(GameHistoryConfig, MaxGameHistoryEntries, MaxActionHistoryEntries, MinDeathsInRowBadEnding)
};

}  // namespace orvane::gralmok
