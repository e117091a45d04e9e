#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/animals/NPCPreset.hpp"

namespace orvane::gralmok {

// A preset under the name room difficulties use for it.
struct NpcPresetEnumMapping {
  std::string Name;
  engine::AssetRef<NPCPreset> Preset;

  ENGINE_FIELDS(NpcPresetEnumMapping, Name, Preset)
};

// All animal presets, and the preset of each name.
class NPCPresetHolder : public engine::Asset {
 public:
  const std::vector<engine::AssetRef<NPCPreset>>& Presets() const { return presets; }
  const std::vector<std::string>& NpcPresetNames() const { return npcPresetNames; }

  // The distinct types of the preset of that name; nothing when no mapping
  // has the name (not an empty list).
  std::optional<std::vector<std::string>> GetPresetNpcTypes(std::string_view name) const;
  // In order of first occurrence.
  static std::vector<std::string> GetDistinctNpcTypes(const NPCPreset& preset);

  std::string NpcDataPath = "Assets/CustomGameData/Resources/NPC/Generated/Specific/Data";
  std::string CustomDataPath = "Assets/CustomGameData/Resources/NPC/Generated/Specific/CustomData";
  std::vector<std::string> npcPresetNames;
  std::vector<engine::AssetRef<NPCPreset>> presets;
  std::vector<NpcPresetEnumMapping> npcPresetEnumMappings;

  ENGINE_FIELDS(NPCPresetHolder, NpcDataPath, CustomDataPath, npcPresetNames, presets, npcPresetEnumMappings)
};

}  // namespace orvane::gralmok
