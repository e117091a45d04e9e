#pragma once
#include <vector>

#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

class NPCSpawnArea;

// Every spawn area of the scene by id, and the areas of each tier. Areas
// enter when they are created and leave when destroyed.
class NPCSpawnAreaList : public common::SingletonBehaviour<NPCSpawnAreaList> {
 public:
  NPCSpawnAreaList() = default;
  NPCSpawnAreaList(const NPCSpawnAreaList& o) : SingletonBehaviour(o) {}
  NPCSpawnAreaList& operator=(const NPCSpawnAreaList&) { return *this; }

  // Null for an id outside the list.
  NPCSpawnArea* GetSpawnArea(int id) const;
  // Indexed by id; a gap left by a missing id is null.
  const std::vector<NPCSpawnArea*>& GetSpawnAreas() const { return allSpawnAreas_; }
  // A copy the caller owns; empty for a tier without areas.
  std::vector<NPCSpawnArea*> GetSpawnAreasByTier(int tier) const;
  // Null while there are no areas.
  NPCSpawnArea* GetRandomSpawnArea() const;

  void Register(NPCSpawnArea* area);
  void Unregister(NPCSpawnArea* area);

 private:
  std::vector<std::vector<NPCSpawnArea*>> spawnAreas_;  // by tier
  std::vector<NPCSpawnArea*> allSpawnAreas_;
};

}  // namespace orvane::gralmok
