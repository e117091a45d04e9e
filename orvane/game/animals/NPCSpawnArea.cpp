#include "orvane/game/animals/NPCSpawnArea.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/Navigation.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCSpawnArea);
ENGINE_TYPE(NPCSpawnArea);

void NPCSpawnArea::OnCreate() { NPCSpawnAreaList::Instance()->Register(this); }

void NPCSpawnArea::OnDestroy() {
  SetPack(nullptr);
  if (NPCSpawnAreaList::hasInstance()) NPCSpawnAreaList::Instance()->Unregister(this);
}

float NPCSpawnArea::GetRadius(SpawnAreaRadiusType type) const {
  switch (type) {
    case SpawnAreaRadiusType::SpawnArea:
      return radius;
    case SpawnAreaRadiusType::Extended:
      return extendedRadius;
  }
  return 0.0f;
}

glm::vec3 NPCSpawnArea::Center() const { return GetTransform().Position(); }

glm::vec3 NPCSpawnArea::RandomPosition() const {
  engine::Random& random = GetWorld().GetRandom();
  const engine::Navigation& nav = engine::Navigation::Of(GetWorld());
  const glm::vec3 center = Center();
  for (int i = 0; i < kTries; ++i) {
    const glm::vec3 r = random.InsideUnitSphere() * radius;
    if (auto p = nav.SamplePosition(center + glm::vec3(r.x, 0.0f, r.z), kNavMeshReach)) return *p;
  }
  const glm::vec3 r = random.InsideUnitSphere() * radius;
  return center + glm::vec3(r.x, 0.0f, r.z);
}

void NPCSpawnArea::SetPack(VirtualNPCPackPtr pack) {
  if (pack_) pack_->OnAllDead.Remove(allDeadId_);
  allDeadId_ = 0;
  pack_ = std::move(pack);
  if (!pack_) return;
  for (const VirtualNPCPtr& member : pack_->Members()) member->Position = RandomPosition();
  allDeadId_ = pack_->OnAllDead.Add([this](VirtualNPCPack*) { OnPackDead.Invoke(this); });
}

}  // namespace orvane::gralmok
