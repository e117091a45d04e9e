/*
 * Forwards animal data lookups and preset preloading to SpecificNPCDataHolder, asking for the
 * holder on each call; while there is none, a lookup gives null and a preload does nothing.
 */
#include "orvane/game/animals/GralSpecificCharacterDataProvider.hpp"

#include "orvane/game/animals/SpecificNPCDataHolder.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralSpecificCharacterDataProvider);

std::shared_ptr<common::SpecificCharacterData> GralSpecificCharacterDataProvider::GetNpcData(
    std::string_view type) {
  SpecificNPCDataHolder* holder = SpecificNPCDataHolder::Instance();
  return holder ? holder->GetNpcData(type) : nullptr;
}

void GralSpecificCharacterDataProvider::Preload(const NPCPreset& preset) {
  if (SpecificNPCDataHolder* holder = SpecificNPCDataHolder::Instance()) holder->PreloadPreset(preset);
}

}  // namespace orvane::gralmok
