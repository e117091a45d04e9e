/*
 * Finds an animal type's data through the mapping list and caches it by type. Both GetNpcData and
 * PreloadPreset look up the mapping first and leave the loading to LoadMapping, which alone fills
 * the cache. A failed load is not remembered, so the next request tries again.
 */
#include "orvane/game/animals/SpecificNPCDataHolder.hpp"

#include "engine/data/Resources.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SpecificNPCDataHolder);

std::shared_ptr<GralSpecificNPCData> SpecificNPCDataHolder::GetNpcData(std::string_view type) {
  if (auto it = npcDatas_.find(type); it != npcDatas_.end()) return it->second;
  const NPCDataMapping* mapping = FindMapping(type);
  if (!mapping || !LoadMapping(*mapping)) return nullptr;
  // Cannot miss: LoadMapping has just stored the entry under the mapping's NpcType, which equals
  // type.
  return npcDatas_.find(type)->second;
}

void SpecificNPCDataHolder::PreloadPreset(const NPCPreset& preset) {
  // Drops only the holder's own references; data still held elsewhere through a shared_ptr lives
  // on.
  ClearLoaded();
  for (const std::string& type : preset.NpcTypes()) {
    if (const NPCDataMapping* mapping = FindMapping(type)) {
      LoadMapping(*mapping);
    } else {
      logging::Warn("npc", "SpecificNPCDataHolder: the preset lists the type '{}', which has no mapping",
                    type);
    }
  }
}

const NPCDataMapping* SpecificNPCDataHolder::FindMapping(std::string_view type) const {
  for (const NPCDataMapping& m : pathMappings)
    if (m.NpcType == type) return &m;
  return nullptr;
}

bool SpecificNPCDataHolder::LoadMapping(const NPCDataMapping& mapping) {
  auto data = engine::Resources::Load<GralSpecificNPCData>(mapping.DataPath);
  if (!data) {
    logging::Warn("npc", "Could not find NPCData for {} at path: {}", mapping.NpcType, mapping.DataPath);
    return false;
  }
  npcDatas_.insert_or_assign(mapping.NpcType, std::move(data));
  return true;
}

}  // namespace orvane::gralmok
