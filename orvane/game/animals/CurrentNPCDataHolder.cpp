/*
 * Keeps its object alive across scene loads and tells listeners when different animal data is set.
 */
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CurrentNPCDataHolder);
ENGINE_TYPE(CurrentNPCDataHolder);

void CurrentNPCDataHolder::OnCreate() { GetObject().KeepAcrossSceneLoads(); }

void CurrentNPCDataHolder::SetNpcData(std::shared_ptr<GralSpecificNPCData> data) {
  if (data == npcData_) return;
  npcData_ = std::move(data);
  // Raised after the store, so a listener calling NpcData() already gets the new animal.
  OnNpcDataChanged.Invoke(npcData_);
}

}  // namespace orvane::gralmok
