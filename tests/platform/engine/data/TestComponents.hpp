#pragma once
// Components the template and scene tests build from files.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace engine::test {

class Mover : public Component {
 public:
  float speed = 0.0f;
  bool created = false;
  void OnCreate() override { created = true; }
  ENGINE_FIELDS(Mover, speed)
};

class Health : public Component {
 public:
  int max = 100;
  Ref<Object> head;
  Ref<Mover> mover;
  Ref<Transform> eye;
  std::vector<Ref<Object>> parts;
  AssetRef<Template> drop;

  int maxSeenOnCreate = -1;  // fields must be set before the first hook
  bool started = false;
  void OnCreate() override { maxSeenOnCreate = max; }
  void OnStart() override { started = true; }

 private:
  ENGINE_FIELDS(Health, max, head, mover, eye, parts, drop)
};

// Makes an object when it is created, as scene singletons do.
class Spawner : public Component {
 public:
  void OnCreate() override { Object::Create("SpawnedOnCreate"); }
  ENGINE_FIELDS(Spawner)
};

}  // namespace engine::test
