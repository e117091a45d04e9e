/*
 * Fills the list of spawners, either by a search through the hierarchy or one decal at a time.
 */
#include "orvane/quality/QualityObjectHolder.hpp"

#include "engine/core/Object.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(QualityObjectHolder);
ENGINE_TYPE(QualityObjectHolder);

void QualityObjectHolder::FindQualitySpawners() {
  std::vector<QualityObjectSpawner*> found;
  GetComponentsInChildren(found, false);
  // Replaces the whole list, so a decal added earlier from outside this hierarchy is dropped.
  spawnersList.assign(found.begin(), found.end());
}

void QualityObjectHolder::AddDecal(engine::Object* decalObject) {
  if (!decalObject) return;
  if (auto* spawner = decalObject->GetComponent<QualityObjectSpawner>()) spawnersList.emplace_back(spawner);
}

}  // namespace orvane::quality
