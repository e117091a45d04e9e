/*
 * Holds one pack at a time for a circle on the ground, places its members and passes on the news
 * of its end. The area registers itself with the area list while it exists. SetPack swaps the
 * handler along with the pack and scatters the members from a generator seeded by the area's id
 * and the pack's rolls, so the id must be set beforehand.
 */
#include "orvane/game/animals/NPCSpawnArea.hpp"

#include <bit>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/Navigation.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCSpawnArea);
ENGINE_TYPE(NPCSpawnArea);

void NPCSpawnArea::OnCreate() { NPCSpawnAreaList::Instance()->Register(this); }

void NPCSpawnArea::OnDestroy() {
  // The pack is shared and may outlive the area, while its handler points at this object, so it is
  // removed here.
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

glm::vec3 NPCSpawnArea::RandomPosition() const { return RandomPosition(GetWorld().GetRandom()); }

glm::vec3 NPCSpawnArea::RandomPosition(engine::Random& random) const {
  const engine::Navigation& nav = engine::Navigation::Of(GetWorld());
  const glm::vec3 center = Center();
  for (int i = 0; i < kTries; ++i) {
    // Dropping the height of a point in the sphere leaves a point within the circle.
    const glm::vec3 r = random.InsideUnitSphere() * radius;
    if (auto p = nav.SamplePosition(center + glm::vec3(r.x, 0.0f, r.z), kNavMeshReach)) return *p;
  }
  const glm::vec3 r = random.InsideUnitSphere() * radius;
  return center + glm::vec3(r.x, 0.0f, r.z);
}

std::uint64_t NPCSpawnArea::ScatterSeed(std::int32_t areaId, const VirtualNPCPack& pack) {
  // FNV-1a over the id and the rolls' bits: the same bytes give the same
  // seed on every phone, and a respawn (new rolls) lands elsewhere.
  std::uint64_t seed = 0xcbf29ce484222325ull;
  auto mix = [&seed](std::uint32_t word) {
    // Bytes are taken by shifting, lowest first, so the result does not depend on the machine's
    // byte order.
    for (int i = 0; i < 4; ++i) {
      seed ^= (word >> (8 * i)) & 0xffu;
      seed *= 0x100000001b3ull;
    }
  };
  mix(static_cast<std::uint32_t>(areaId));
  for (const VirtualNPCPtr& member : pack.Members())
    mix(member ? std::bit_cast<std::uint32_t>(member->LevelRoll) : 0u);
  return seed;
}

void NPCSpawnArea::SetPack(VirtualNPCPackPtr pack) {
  // The id belongs to the old pack, so it must be removed before the pack is replaced.
  if (pack_) pack_->OnAllDead.Remove(allDeadId_);
  allDeadId_ = 0;
  pack_ = std::move(pack);
  if (!pack_) return;
  engine::Random scatter(ScatterSeed(id, *pack_));
  // Members share one generator, so their order matters, and each miss of the navigation mesh uses
  // up further draws for those that follow.
  for (const VirtualNPCPtr& member : pack_->Members()) member->Position = RandomPosition(scatter);
  allDeadId_ = pack_->OnAllDead.Add([this](VirtualNPCPack*) { OnPackDead.Invoke(this); });
}

}  // namespace orvane::gralmok
