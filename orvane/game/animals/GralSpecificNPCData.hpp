#pragma once
#include <memory>
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"
#include "orvane/game/animals/NPCStats.hpp"
#include "orvane/game/fighting/ISkillsData.hpp"

namespace orvane::gralmok {

// An animal type's data with its skills and stat rows.
class GralSpecificNPCData : public common::SpecificNPCData, public ISkillsData {
 public:
  GralSpecificNPCData() = default;
  // The stat rows are shared with the source; the skill list is a new one.
  GralSpecificNPCData(const GralSpecificNPCData& o) : SpecificNPCData(o), skills(o.skills), stats(o.stats) {}
  GralSpecificNPCData& operator=(const GralSpecificNPCData& o) {
    SpecificNPCData::operator=(o);
    skills = o.skills;
    stats = o.stats;
    return *this;
  }

  std::shared_ptr<common::SpecificCharacterData> Clone() const override {
    return std::make_shared<GralSpecificNPCData>(*this);
  }

  // A new list of the same skill templates.
  std::vector<engine::AssetRef<engine::Template>> Skills() const override { return skills; }
  void SetSkills(std::vector<engine::AssetRef<engine::Template>> value) {
    skills = std::move(value);
    NotifyDataChanged();
  }
  NPCStats* Stats() const { return stats.Get(); }
  void SetStats(std::shared_ptr<NPCStats> value) {
    stats = engine::AssetRef<NPCStats>(std::move(value));
    NotifyDataChanged();
  }

  std::vector<engine::AssetRef<engine::Template>> skills;
  engine::AssetRef<NPCStats> stats;

  ENGINE_FIELDS_WITH_BASE(GralSpecificNPCData, SpecificNPCData, skills, stats)
};

}  // namespace orvane::gralmok
