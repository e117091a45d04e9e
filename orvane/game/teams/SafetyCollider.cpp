/*
 * On a trigger contact, filters the other object by layer and ownership, then asks each spawn
 * controller the engine finds to force a spawn of that character; no choice by team is made here.
 */
#include "orvane/game/teams/SafetyCollider.hpp"

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SafetyCollider);
ENGINE_TYPE(SafetyCollider);

bool SafetyCollider::IsInTriggerLayers(const engine::Object& object) const {
  const int layer = object.Layer();
  // The range test guards the shift, which is undefined for a negative count or one of 32 and
  // more.
  return layer >= 0 && layer < 32 && (triggerLayers.bits & (1u << layer)) != 0;
}

void SafetyCollider::OnTriggerEnter(engine::Collider& other) {
  engine::Object& object = other.GetObject();
  if (!IsInTriggerLayers(object)) return;
  common::CharacterCache* character = object.GetComponent<common::CharacterCache>();
  if (!character || !character->IsMine()) return;
  std::vector<TeamSpawnController*> spawners;
  engine::FindAll(spawners);
  for (TeamSpawnController* spawner : spawners) spawner->ForceSpawn(character);
}

}  // namespace orvane::gralmok
