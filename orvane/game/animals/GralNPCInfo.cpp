/*
 * Takes an animal type's data into an instance: the economy as a private copy, the stat rows
 * shared with the data.
 */
#include "orvane/game/animals/GralNPCInfo.hpp"

#include "orvane/game/animals/GralNPCCustomData.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralNPCInfo);
ENGINE_TYPE(GralNPCInfo);

NPCSpawnArea* GralNPCInfo::SpawnArea() const { return spawnArea_.Get(); }
void GralNPCInfo::SetSpawnArea(NPCSpawnArea* area) { spawnArea_ = area; }

// Data of another type resets the economy and the stats, so nothing stays from an earlier call.
// DataApplied comes last, when listeners can already read the new values.
void GralNPCInfo::OnInstanceInitialized(const std::shared_ptr<common::SpecificCharacterData>& data) {
  ApplyData(data);
  const auto* npcData = dynamic_cast<const GralSpecificNPCData*>(data.get());
  const auto* custom = npcData ? dynamic_cast<const GralNPCCustomData*>(npcData->CustomData()) : nullptr;
  economyConfig_ = custom ? std::optional<NPCEconomyConfig>(custom->EconomyConfig()) : std::nullopt;
  statsConfig_ = npcData ? npcData->stats.Shared() : nullptr;
  DataApplied.Invoke();
}

}  // namespace orvane::gralmok
