#pragma once
#include <memory>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/NPCStatConfig.hpp"

namespace orvane::gralmok {

// An animal type's stat rows, read live by its stats.
class NPCStats : public engine::Asset {
 public:
  NPCStats() = default;
  NPCStats(const NPCStats& o) : Asset(), statConfigs(o.statConfigs) {}
  NPCStats& operator=(const NPCStats& o) {
    statConfigs = o.statConfigs;
    return *this;
  }

  const std::vector<common::NPCStatConfig>& StatConfigs() const { return statConfigs; }
  void SetStatConfigs(std::vector<common::NPCStatConfig> rows) { statConfigs = std::move(rows); }
  // A new asset holding copies of the rows.
  std::shared_ptr<NPCStats> Clone() const { return std::make_shared<NPCStats>(*this); }

  std::vector<common::NPCStatConfig> statConfigs;

  ENGINE_FIELDS(NPCStats, statConfigs)
};

}  // namespace orvane::gralmok
