/*
 * Finds a preset by its mapped name and returns its animal types without repeats.
 */
#include "orvane/game/animals/NPCPresetHolder.hpp"

#include <algorithm>

namespace orvane::gralmok {

ENGINE_TYPE(NpcPresetEnumMapping);
ENGINE_TYPE(NPCPresetHolder);

std::optional<std::vector<std::string>> NPCPresetHolder::GetPresetNpcTypes(std::string_view name) const {
  for (const NpcPresetEnumMapping& m : npcPresetEnumMappings) {
    if (m.Name != name) continue;
    const NPCPreset* preset = m.Preset.Get();
    // The first mapping with the name decides; a later one is not tried when its preset is
    // missing.
    if (!preset) return std::nullopt;
    return GetDistinctNpcTypes(*preset);
  }
  return std::nullopt;
}

std::vector<std::string> NPCPresetHolder::GetDistinctNpcTypes(const NPCPreset& preset) {
  std::vector<std::string> types;
  // Types a, b, a become a, b.
  for (const std::string& t : preset.NpcTypes())
    if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
  return types;
}

}  // namespace orvane::gralmok
