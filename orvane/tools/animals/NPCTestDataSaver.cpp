/*
 * Clones the current animal on request and holds the latest clone; a new save replaces it, and a
 * save without an animal leaves it.
 */
#include "orvane/tools/animals/NPCTestDataSaver.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCTestDataSaver);
ENGINE_TYPE(NPCTestDataSaver);

void NPCTestDataSaver::Save() {
  const auto& current = CurrentNPCDataHolder::Instance()->NpcData();
  if (!current) return;
  // The cast is unchecked and relies on Clone returning the same type as its source.
  lastSaved_ = std::static_pointer_cast<GralSpecificNPCData>(current->Clone());
  logging::Info("npc-test", "\"{}\" kept as tuned", lastSaved_->DisplayName());
}

}  // namespace orvane::gralmok
