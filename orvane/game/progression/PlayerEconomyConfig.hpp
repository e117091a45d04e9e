#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/progression/PlayerStatConfig.hpp"

namespace orvane::gralmok {

// A character's stat table, in the order its stats are built.
class PlayerEconomyConfig : public engine::Asset {
 public:
  std::vector<PlayerStatConfig>& StatConfigs() { return statConfigs; }

  std::vector<PlayerStatConfig> statConfigs;

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<PlayerEconomyConfig>& Document();

  ENGINE_FIELDS(PlayerEconomyConfig, statConfigs)
};

}  // namespace orvane::gralmok
