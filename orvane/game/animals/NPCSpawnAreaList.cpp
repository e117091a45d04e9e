/*
 * Indexes the spawn areas twice, by id and by tier. Register enters an area in both indexes or in
 * neither, and Unregister takes it out of both. The slot in the id index is the id itself, so
 * slots are never shifted and may be empty.
 */
#include "orvane/game/animals/NPCSpawnAreaList.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCSpawnAreaList);

NPCSpawnArea* NPCSpawnAreaList::GetSpawnArea(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= allSpawnAreas_.size()) return nullptr;
  return allSpawnAreas_[static_cast<std::size_t>(id)];
}

std::vector<NPCSpawnArea*> NPCSpawnAreaList::GetSpawnAreasByTier(int tier) const {
  if (tier < 0 || static_cast<std::size_t>(tier) >= spawnAreas_.size()) return {};
  // Returned as a copy, so areas registering or leaving later do not disturb a caller's loop.
  return spawnAreas_[static_cast<std::size_t>(tier)];
}

NPCSpawnArea* NPCSpawnAreaList::GetRandomSpawnArea() const {
  if (allSpawnAreas_.empty()) return nullptr;
  const float n = static_cast<float>(allSpawnAreas_.size());
  // A draw of exactly 1 would land one past the end; the clamp holds it at the last slot.
  const int index =
      static_cast<int>(std::clamp(engine::World::Get().GetRandom().Value() * n, 0.0f, n - 1.0f));
  return allSpawnAreas_[static_cast<std::size_t>(index)];
}

void NPCSpawnAreaList::Register(NPCSpawnArea* area) {
  const int id = area->ID();
  const int tier = area->Tier();
  if (id < 0 || tier < 0) {
    logging::Warn("animals", "Spawn area '{}' has the id {} and tier {}; it is left out.", area->Name(), id,
                  tier);
    return;
  }
  // Areas may register in any order. If id 3 comes first, four slots are made and 0 to 2 stay null
  // until their areas arrive.
  if (static_cast<std::size_t>(id) >= allSpawnAreas_.size())
    allSpawnAreas_.resize(static_cast<std::size_t>(id) + 1);
  // The first area keeps the id. Returning here also keeps the second out of the tier lists.
  if (allSpawnAreas_[id]) {
    logging::Warn("animals", "Spawn areas '{}' and '{}' share the id {}; the second is left out.",
                  allSpawnAreas_[id]->Name(), area->Name(), id);
    return;
  }
  allSpawnAreas_[id] = area;
  if (static_cast<std::size_t>(tier) >= spawnAreas_.size())
    spawnAreas_.resize(static_cast<std::size_t>(tier) + 1);
  auto& list = spawnAreas_[tier];
  // Tier lists in id order, whatever the order of creation.
  list.insert(
      std::upper_bound(list.begin(), list.end(), area,
                       [](const NPCSpawnArea* a, const NPCSpawnArea* b) { return a->ID() < b->ID(); }),
      area);
}

void NPCSpawnAreaList::Unregister(NPCSpawnArea* area) {
  const int id = area->ID();
  // Comparing the pointer matters for an area that was left out as a duplicate: its id leads to
  // another area's slot, which must stay.
  if (id < 0 || static_cast<std::size_t>(id) >= allSpawnAreas_.size() || allSpawnAreas_[id] != area) return;
  // Emptied, not erased, since erasing would shift the areas behind it away from their ids.
  allSpawnAreas_[id] = nullptr;
  // Searches every tier, because SetTier may have changed the area's tier since it registered.
  for (auto& list : spawnAreas_) list.erase(std::remove(list.begin(), list.end(), area), list.end());
}

}  // namespace orvane::gralmok
