#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/quality/QualityObjectSpawner.hpp"

namespace orvane::quality {

// Groups spawners (the decals of one biome).
class QualityObjectHolder : public engine::Component {
 public:
  // Every spawner on the holder and its active children.
  void FindQualitySpawners();
  // Keeps the object's spawner, when it carries one.
  void AddDecal(engine::Object* decalObject);

  std::vector<engine::Ref<QualityObjectSpawner>> spawnersList;

  ENGINE_FIELDS(QualityObjectHolder, spawnersList)
};

}  // namespace orvane::quality
