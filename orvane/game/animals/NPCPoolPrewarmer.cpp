/*
 * Sizes the instance pool for each active animal type from its largest pack and the number of
 * areas of its tier that can be seen together. It reads the culling data, so that has to be in
 * place before Prewarm runs.
 */
#include "orvane/game/animals/NPCPoolPrewarmer.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/common/characters/SpecificCharacterDataProvider.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"
#include "orvane/game/animals/GameDifficultyProvider.hpp"
#include "orvane/game/animals/NPCInstancePool.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"

namespace orvane::gralmok {

void NPCPoolPrewarmer::Prewarm() {
  NPCInstancePool* pool = NPCInstancePool::Instance();
  SpawnAreaCulling* culling = SpawnAreaCulling::Instance();
  for (const std::string& type : GameDifficultyProvider::Instance()->GetActiveNpcs()) {
    auto data = std::dynamic_pointer_cast<common::SpecificNPCData>(
        common::SpecificCharacterDataProvider::Instance()->GetNpcData(type));
    if (!data || !data->CustomData()) continue;
    const common::NPCCustomData& custom = *data->CustomData();
    // The fraction is cut off: a largest pack of 5 and 3 areas give 4.5, so 4. A pack of 3 in one
    // area gives 0.9, and nothing is reserved.
    const int n = static_cast<int>(static_cast<float>(custom.MaxPackCount()) * 0.3f *
                                   static_cast<float>(culling->GetMaxSeenSpawnAreas(custom.Tier())));
    if (n > 0) pool->Reserve(type, static_cast<std::size_t>(n));
  }
}

}  // namespace orvane::gralmok
