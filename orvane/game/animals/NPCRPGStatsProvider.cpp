/*
 * Turns an animal's stat rows into finished values at its current level and tells listeners about
 * them. OnCreate finds the level controller and the animal's information through the character
 * cache; OnEnable rebuilds and subscribes to both. Every trigger ends in Rebuild, which overwrites
 * the same stats object that GetStats hands out.
 */
#include "orvane/game/animals/NPCRPGStatsProvider.hpp"

#include <algorithm>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/animals/NPCLevelFormulas.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCRPGStatsProvider);
ENGINE_TYPE(NPCRPGStatsProvider);

common::CharacterCache* NPCRPGStatsProvider::FindCharacterCache() const {
  return GetComponentInParent<common::CharacterCache>(true);
}

void NPCRPGStatsProvider::OnCreate() {
  common::CharacterCache* cache = FindCharacterCache();
  levelController_ =
      engine::Ref<NPCLevelController>(cache ? cache->GetCachedComponent<NPCLevelController>() : nullptr);
  // A reference that is already set wins over the one from the cache.
  if (!npcInfo.Get())
    npcInfo = engine::Ref<GralNPCInfo>(cache ? cache->GetCachedComponent<GralNPCInfo>() : nullptr);
}

void NPCRPGStatsProvider::OnEnable() {
  // Level changes are not heard while disabled, so the values are brought up to date here.
  Rebuild();
  if (NPCLevelController* level = levelController_.Get())
    levelId_ = level->LevelChanged.Add(this, &NPCRPGStatsProvider::OnLevelChanged);
  // Once only: the data handler stays across disable and enable.
  if (GralNPCInfo* info = npcInfo.Get(); info && dataId_ == 0)
    dataId_ = info->DataApplied.Add(this, &NPCRPGStatsProvider::Rebuild);
}

void NPCRPGStatsProvider::OnDisable() {
  if (NPCLevelController* level = levelController_.Get()) level->LevelChanged.Remove(levelId_);
  levelId_ = 0;
}

void NPCRPGStatsProvider::OnLevelChanged(int /*level*/) { Rebuild(); }

void NPCRPGStatsProvider::Rebuild() {
  GralNPCInfo* info = npcInfo.Get();
  const NPCStats* rows = info ? info->StatsConfig() : nullptr;
  if (!rows) return;
  const NPCLevelController* level = levelController_.Get();
  // A missing controller or a level below 1 counts as level 1.
  const int at = std::max(level ? level->Level() : 1, 1);
  std::vector<common::StatData>& out = stats_.stats;
  // Entries are reused by position, so after a change of data an entry may still carry another
  // row's name; it is replaced only when it differs.
  out.resize(rows->StatConfigs().size());
  std::size_t i = 0;
  for (const common::NPCStatConfig& row : rows->StatConfigs()) {
    common::StatData& stat = out[i++];
    if (stat.name != row.Name()) stat.name = row.Name();
    stat.SetValue(NPCLevelFormulas::StatValue(at, row));
  }
  // Invoked after the last row is written, so listeners see a complete set.
  if (!onChange_.Empty()) onChange_.Invoke(this);
}

}  // namespace orvane::gralmok
