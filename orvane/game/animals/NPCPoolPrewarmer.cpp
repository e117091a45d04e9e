#include "orvane/game/animals/NPCPoolPrewarmer.hpp"

#include <vector>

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
  std::vector<engine::Object*> taken;
  for (const std::string& type : GameDifficultyProvider::Instance()->GetActiveNpcs()) {
    auto data = std::dynamic_pointer_cast<common::SpecificNPCData>(
        common::SpecificCharacterDataProvider::Instance()->GetNpcData(type));
    if (!data || !data->CustomData()) continue;
    const common::NPCCustomData& custom = *data->CustomData();
    const int n = static_cast<int>(static_cast<float>(custom.MaxPackCount()) * 0.3f *
                                   static_cast<float>(culling->GetMaxSeenSpawnAreas(custom.Tier())));
    taken.clear();
    for (int i = 0; i < n; ++i)
      if (engine::Object* instance = pool->Acquire(type)) taken.push_back(instance);
    for (engine::Object* instance : taken) pool->Release(instance);
  }
}

}  // namespace orvane::gralmok
