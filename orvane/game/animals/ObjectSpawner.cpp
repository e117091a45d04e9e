/*
 * Instantiates the template on creation, or logs a warning when there is none.
 */
#include "orvane/game/animals/ObjectSpawner.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ObjectSpawner);
ENGINE_TYPE(ObjectSpawner);

void ObjectSpawner::OnCreate() {
  if (templateToBeSpawned) {
    SpawnObject();
    return;
  }
  engine::Transform* under = parent.Get();
  logging::Warn("animals", "{} has no label template to spawn; please add one.",
                under ? under->GetObject().Name() : std::string("An object spawner"));
}

// The template must be set, as it is dereferenced here; OnCreate checks that first.
void ObjectSpawner::SpawnObject() {
  engine::Object* spawned = engine::Instantiate(*templateToBeSpawned, parent.Get());
  spawnedObject_ = spawned;
  if (!spawned) return;
  // The parent only decides the hierarchy; the position comes from the spawner and is set before
  // the copy is activated.
  spawned->GetTransform().SetPosition(GetTransform().Position());
  spawned->SetActive(true);
}

}  // namespace orvane::gralmok
