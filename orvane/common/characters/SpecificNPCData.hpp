#pragma once
#include <memory>
#include <string>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace orvane::common {

// The data of one animal type: the general character data, the type's name
// and its tier and pack sizes.
class SpecificNPCData : public SpecificCharacterData {
 public:
  SpecificNPCData() = default;
  // The custom data is shared with the source, not copied.
  SpecificNPCData(const SpecificNPCData& o) : SpecificCharacterData(o), npcType(o.npcType) {
    if (o.customData) customData = o.customData;
  }
  SpecificNPCData& operator=(const SpecificNPCData& o) {
    SpecificCharacterData::operator=(o);
    npcType = o.npcType;
    customData = o.customData;
    return *this;
  }

  std::shared_ptr<SpecificCharacterData> Clone() const override {
    return std::make_shared<SpecificNPCData>(*this);
  }

  const std::string& NpcType() const { return npcType; }
  void SetNpcType(std::string type) {
    npcType = std::move(type);
    NotifyDataChanged();
  }
  NPCCustomData* CustomData() const { return customData.Get(); }
  void SetCustomData(std::shared_ptr<NPCCustomData> data) {
    customData = engine::AssetRef<NPCCustomData>(std::move(data));
    NotifyDataChanged();
  }

  std::string npcType;
  engine::AssetRef<NPCCustomData> customData;

  ENGINE_FIELDS_WITH_BASE(SpecificNPCData, SpecificCharacterData, npcType, customData)
};

}  // namespace orvane::common
