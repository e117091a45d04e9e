/*
 * Replaces one pack of test animals with another, all sharing a single clone of the data passed
 * in. That clone is also handed to CurrentNPCDataHolder, so edits made to the current animal reach
 * the whole pack and not the source data.
 */
#include "orvane/tools/animals/NPCTestPackSpawner.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCTestPackSpawner);
ENGINE_TYPE(NPCTestPackSpawner);

void NPCTestPackSpawner::Spawn(const GralSpecificNPCData& data, NPCSpawnArea* area, int count) {
  // Checked before Clear, so a refused spawn keeps the old pack. A count of 0 needs no area and
  // goes on to clear.
  if (count > 0 && !area) {
    logging::Warn("npc-test", "no spawn area for \"{}\": the pack stays as it was", data.DisplayName());
    return;
  }
  Clear();
  auto copy = std::static_pointer_cast<GralSpecificNPCData>(data.Clone());
  for (int i = 0; i < count; ++i) {
    engine::Object* animal = common::CharacterFactory::CreateCharacter(npcTemplate.Get(), copy);
    if (!animal) {
      logging::Error("npc-test", "the animal template \"{}\" builds no animal", npcTemplate.Path());
      // Animals built earlier in the loop stay in spawned_, so the next Clear still removes them.
      return;
    }
    animal->SetName(copy->DisplayName());
    if (auto* info = animal->GetComponent<GralNPCInfo>()) info->SetSpawnArea(area);
    animal->GetTransform().SetPosition(area->RandomPosition());
    if (auto* agent = animal->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(true);
    spawned_.emplace_back(animal);
    CurrentNPCDataHolder::Instance()->SetNpcData(copy);
  }
}

void NPCTestPackSpawner::Clear() {
  // An animal may already be gone, in which case its reference gives null and is skipped.
  for (const auto& animal : spawned_)
    if (engine::Object* o = animal.Get()) engine::Destroy(o);
  spawned_.clear();
}

}  // namespace orvane::gralmok
