#pragma once
#include <memory>
#include <optional>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/game/animals/NPCEconomyConfig.hpp"
#include "orvane/game/animals/NPCStats.hpp"

namespace orvane::gralmok {

// An animal instance's information with its economy (a copy) and stat rows,
// announced by DataApplied once data is applied.
class GralNPCInfo : public common::NPCInfo {
 public:
  GralNPCInfo() = default;
  GralNPCInfo(const GralNPCInfo& o) : NPCInfo(o) {}
  GralNPCInfo& operator=(const GralNPCInfo& o) {
    NPCInfo::operator=(o);
    return *this;
  }

  // Nothing until data with an economy is applied.
  const std::optional<NPCEconomyConfig>& EconomyConfig() const { return economyConfig_; }
  NPCStats* StatsConfig() const { return statsConfig_.get(); }

  void OnInstanceInitialized(const std::shared_ptr<common::SpecificCharacterData>& data) override;

  engine::Callbacks<> DataApplied;

 private:
  std::optional<NPCEconomyConfig> economyConfig_;
  std::shared_ptr<NPCStats> statsConfig_;

  ENGINE_FIELDS_WITH_BASE(GralNPCInfo, NPCInfo)
};

}  // namespace orvane::gralmok
