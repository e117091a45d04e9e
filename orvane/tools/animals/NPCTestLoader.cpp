/*
 * Looks up an animal's data by name and hands it on only if it is of the game's own type.
 */
#include "orvane/tools/animals/NPCTestLoader.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCTestLoader);
ENGINE_TYPE(NPCTestLoader);

std::shared_ptr<GralSpecificNPCData> NPCTestLoader::Load(std::string_view npcName) const {
  auto data = NPCDatabaseBrowser::Instance()->GetNpcData(npcName);
  auto gral = std::dynamic_pointer_cast<GralSpecificNPCData>(data);
  // A lookup that found nothing skips this message; both cases return null.
  if (data && !gral) logging::Error("npc-test", "\"{}\" is not the game's animal data", npcName);
  return gral;
}

}  // namespace orvane::gralmok
