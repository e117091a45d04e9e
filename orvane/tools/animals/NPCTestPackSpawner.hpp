#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace engine {
class Object;
}

namespace orvane::gralmok {

class GralSpecificNPCData;
class NPCSpawnArea;

// The animal test scene's one pack: animals of one copy of an animal's data,
// spread over a spawn area. The copy becomes the current animal, so the
// scene's panels tune it and the pack follows while the data the wizard
// edited stays as it was.
class NPCTestPackSpawner : public common::SingletonBehaviour<NPCTestPackSpawner> {
 public:
  NPCTestPackSpawner() = default;
  NPCTestPackSpawner(const NPCTestPackSpawner& o) : SingletonBehaviour(o), npcTemplate(o.npcTemplate) {}
  NPCTestPackSpawner& operator=(const NPCTestPackSpawner&) { return *this; }

  // Clears the old pack first; a count of 0 or less leaves none. Without an
  // area nothing changes (logged).
  void Spawn(const GralSpecificNPCData& data, NPCSpawnArea* area, int count);
  void Clear();

  const std::vector<engine::Ref<engine::Object>>& Spawned() const { return spawned_; }

  engine::AssetRef<engine::Template> npcTemplate;

 private:
  std::vector<engine::Ref<engine::Object>> spawned_;

  ENGINE_FIELDS(NPCTestPackSpawner, npcTemplate)
};

}  // namespace orvane::gralmok
