#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/animals/SpawnAreaRadiusType.hpp"
#include "orvane/game/animals/VirtualNPCPack.hpp"

namespace engine {
class Random;
}

namespace orvane::gralmok {

// A circle on the ground where one pack of animals lives. The id is the
// area's index in the scene's area list; network records and the baked
// culling data name areas by it.
class NPCSpawnArea : public engine::Component {
 public:
  static constexpr int kTries = 10;
  static constexpr float kNavMeshReach = 2.0f;

  std::int32_t ID() const { return id; }
  std::int32_t Tier() const { return npcTier; }
  void SetTier(std::int32_t tier) { npcTier = tier; }
  const std::vector<std::string>& AllowedNpcs() const { return allowedNpcs; }
  void SetID(std::int32_t value) { id = value; }
  void SetRadius(float spawnRadius, float extended) {
    radius = spawnRadius;
    extendedRadius = extended;
  }
  // 0 for a value that names neither radius.
  float GetRadius(SpawnAreaRadiusType type) const;
  glm::vec3 Center() const;
  // A point of the navigation mesh in the radius; after ten misses a point in
  // the radius at the area's own height. Drawn from the world's generator,
  // or from the one given.
  glm::vec3 RandomPosition() const;
  glm::vec3 RandomPosition(engine::Random& random) const;
  // The seed of a pack's scatter: the area's id and the members' level rolls,
  // which every phone receives exactly with the pack's spawn record, so each
  // places the same member at the same spot.
  static std::uint64_t ScatterSeed(std::int32_t areaId, const VirtualNPCPack& pack);

  VirtualNPCPack* Pack() const { return pack_.get(); }
  const VirtualNPCPackPtr& SharedPack() const { return pack_; }
  // Scatters the new pack's members over the area (from the pack's scatter
  // seed) and listens for its end; null detaches the pack.
  void SetPack(VirtualNPCPackPtr pack);

  void OnCreate() override;
  void OnDestroy() override;

  std::int32_t id = -1;
  float radius = 0.0f;
  float extendedRadius = 0.0f;
  std::int32_t npcTier = 0;
  std::vector<std::string> allowedNpcs;

  engine::Callbacks<NPCSpawnArea*> OnPackDead;

 private:
  VirtualNPCPackPtr pack_;
  engine::CallbackId allDeadId_ = 0;

  ENGINE_FIELDS(NPCSpawnArea, id, radius, extendedRadius, npcTier, allowedNpcs)
};

}  // namespace orvane::gralmok
