#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace orvane::gralmok {

// Puts one copy of `templateToBeSpawned` under `parent` when created, at the
// spawner's own position (the overhead labels of characters come this way).
class ObjectSpawner : public engine::Component {
 public:
  ObjectSpawner() = default;
  ObjectSpawner(const ObjectSpawner& o)
      : Component(o), templateToBeSpawned(o.templateToBeSpawned), parent(o.parent) {}
  ObjectSpawner& operator=(const ObjectSpawner& o) {
    templateToBeSpawned = o.templateToBeSpawned;
    parent = o.parent;
    return *this;
  }

  void OnCreate() override;
  // Subclasses extend it to set up what they spawned.
  virtual void SpawnObject();

  engine::Object* SpawnedObject() const { return spawnedObject_.Get(); }

  engine::AssetRef<engine::Template> templateToBeSpawned;
  engine::Ref<engine::Transform> parent;

 protected:
  engine::Ref<engine::Object> spawnedObject_;

  ENGINE_FIELDS(ObjectSpawner, templateToBeSpawned, parent)
};

}  // namespace orvane::gralmok
