/*
 * Defines the document fields that fill the game history's limits, tying each document key to the
 * config member of the same name.
 */
#include "orvane/game/analytics/GameHistoryConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GameHistoryConfig);

const common::DocumentFields<GameHistoryConfig>& GameHistoryConfig::Document() {
  using C = GameHistoryConfig;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const auto fields = common::DocumentFields<C>()
                                 .Integer("MaxGameHistoryEntries", &C::MaxGameHistoryEntries)
                                 .Integer("MaxActionHistoryEntries", &C::MaxActionHistoryEntries)
                                 .Integer("MinDeathsInRowBadEnding", &C::MinDeathsInRowBadEnding);
  return fields;
}

ORV_DOCUMENT_CONFIG(GameHistoryConfig, "Assets/Gralmok/Resources/Configs/CloudData/GameHistoryConfig");

}  // namespace orvane::gralmok
