/*
 * Picks a spot and a facing for something about to spawn, from the object's own transform and the
 * world's random source. Nothing is remembered between calls.
 */
#include "orvane/game/animals/SpawnerObject.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SpawnerObject);

glm::vec3 SpawnerObject::GetSpawnPosition(float minFreeSpaceRadius) {
  const glm::vec3 centre = GetTransform().Position();
  const engine::Physics& physics = engine::Physics::Current();
  engine::Random& random = GetWorld().GetRandom();
  for (int i = 0; i < kTries; ++i) {
    glm::vec3 candidate = centre + random.InsideUnitSphere() * spawnRadius;
    // Replacing the height flattens the random point onto a level disc: with the centre at y 2 and
    // an offset of 0.5, candidates all lie at y 2.5.
    candidate.y = centre.y + spawnBaseYOffset;
    if (!physics.CheckSphere(candidate, minFreeSpaceRadius, obstacleMask)) return candidate;
  }
  return centre + glm::vec3(0.0f, 1.0f, 0.0f) * spawnBaseYOffset;
}

glm::quat SpawnerObject::GetSpawnRotation() {
  glm::vec3 euler = GetTransform().EulerAngles();
  if (rotateRandomlyOnSpawn) euler.y += GetWorld().GetRandom().Range(0.0f, 360.0f);
  return engine::Transform::FromEuler(euler);
}

}  // namespace orvane::gralmok
