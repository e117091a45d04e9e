#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCDataMapping.hpp"
#include "orvane/game/animals/NPCPreset.hpp"

namespace orvane::gralmok {

// Every animal type the game knows, with the path of its data, loaded on
// first request and kept. The order of the mappings also gives the animal
// types' network codes.
class SpecificNPCDataHolder : public common::SingletonDataAsset<SpecificNPCDataHolder> {
 public:
  static constexpr std::string_view PATH = "NPC/Generated/Global/SpecificNPCDataHolder";
  static SpecificNPCDataHolder* Instance() { return LoadInstance(PATH); }

  // The one loaded asset of the type (loaded now if need be), or null for a
  // type without a mapping or whose data is missing.
  std::shared_ptr<GralSpecificNPCData> GetNpcData(std::string_view type);
  // Keeps only the preset's types loaded; types without a mapping are skipped.
  void PreloadPreset(const NPCPreset& preset);
  const std::vector<NPCDataMapping>& PathMappings() const { return pathMappings; }
  const NPCDataMapping* FindMapping(std::string_view type) const;
  bool LoadMapping(const NPCDataMapping& mapping);
  void ClearLoaded() { npcDatas_.clear(); }

  std::vector<NPCDataMapping> pathMappings;

 private:
  std::map<std::string, std::shared_ptr<GralSpecificNPCData>, std::less<>> npcDatas_;

  ENGINE_FIELDS(SpecificNPCDataHolder, pathMappings)
};

}  // namespace orvane::gralmok
