/*
 * Adds an economy to the common animal data and sees that it is duplicated with it. Clone goes
 * through the copy constructor, so a new field has to be added there, in the assignment and in the
 * field list.
 */
#pragma once
#include <memory>

#include "engine/data/Fields.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/game/animals/NPCEconomyConfig.hpp"

namespace orvane::gralmok {

// An animal type's tier and pack sizes, with its economy.
class GralNPCCustomData : public common::NPCCustomData {
 public:
  GralNPCCustomData() = default;
  GralNPCCustomData(const GralNPCCustomData& o) : NPCCustomData(o), economyConfig(o.economyConfig.Clone()) {}
  GralNPCCustomData& operator=(const GralNPCCustomData& o) {
    NPCCustomData::operator=(o);
    economyConfig = o.economyConfig.Clone();
    return *this;
  }

  // Called through the base type, this still yields a full GralNPCCustomData, economy included.
  std::shared_ptr<common::NPCCustomData> Clone() const override {
    return std::make_shared<GralNPCCustomData>(*this);
  }

  // A fresh copy on every read.
  NPCEconomyConfig EconomyConfig() const { return economyConfig.Clone(); }
  void SetEconomyConfig(const NPCEconomyConfig& config) { economyConfig = config; }

  NPCEconomyConfig economyConfig;

  ENGINE_FIELDS_WITH_BASE(GralNPCCustomData, NPCCustomData, economyConfig)
};

}  // namespace orvane::gralmok
