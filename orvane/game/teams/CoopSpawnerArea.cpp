/*
 * Reports a character that enters the trigger volume through CharacterEntered, and draws a spawner
 * from its list on request. The two are separate: the listener decides whether an entry leads to a
 * draw.
 */
#include "orvane/game/teams/CoopSpawnerArea.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/SpawnController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CoopSpawnerArea);
ENGINE_TYPE(CoopSpawnerArea);

gralmok::SpawnController* CoopSpawnerArea::GetRandomSpawnController() {
  if (spawnControllers.empty()) {
    logging::Warn("teams", "checkpoint area {} offers no spawner", GetObject().Name());
    return nullptr;
  }
  // Range must leave out its upper bound: with three spawners the index is 0, 1 or 2.
  const int index = GetWorld().GetRandom().Range(0, static_cast<int>(spawnControllers.size()));
  return spawnControllers[static_cast<std::size_t>(index)].Get();
}

void CoopSpawnerArea::OnTriggerEnter(engine::Collider& other) {
  common::CharacterCache* character = other.GetObject().GetComponent<common::CharacterCache>();
  // Colliders whose object carries no CharacterCache are ignored.
  if (character && !CharacterEntered.Empty()) CharacterEntered.Invoke(this, character);
}

}  // namespace orvane::gralmok
