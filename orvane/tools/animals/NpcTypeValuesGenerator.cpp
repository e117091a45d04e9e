/*
 * Rebuilds the animal-type list in place from the animal directory, warning about what it has to
 * leave out.
 */
#include "orvane/tools/animals/NpcTypeValuesGenerator.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NpcTypeValuesGenerator);
ENGINE_TYPE(NpcTypeValuesGenerator);

void NpcTypeValuesGenerator::Generate() {
  common::EditorEnum* values = typeEnum.Get();
  if (!values) {
    logging::Warn("npc-types", "Could not generate NpcType enum properly, asset reference is missing.");
    return;
  }
  // Emptied first so that a repeated call does not add to the earlier names.
  values->ClearValues();
  NPCDatabaseBrowser* directory = NPCDatabaseBrowser::Instance();
  for (const std::string& name : directory->GetNpcNames()) {
    const std::shared_ptr<common::SpecificNPCData> data = directory->GetNpcData(name);
    if (!data) {
      logging::Warn("npc-types", "animal \"{}\" left out of the NpcType list: its data cannot be read", name);
      continue;
    }
    // An animal with no type of its own is listed under its directory name, so it can still be
    // chosen.
    values->AddValue(data->NpcType().empty() ? name : data->NpcType());
  }
}

}  // namespace orvane::gralmok
