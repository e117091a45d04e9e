#pragma once
#include "orvane/common/characters/CharacterActivator.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

// Runs an animal's own behaviour only on the participant that owns it.
class NPCActivator : public common::CharacterActivator {
 public:
  bool CheckActive() override {
    common::CharacterCache* cache = GetCharacterCache();
    return cache && cache->IsMine();
  }

  ENGINE_FIELDS_WITH_BASE(NPCActivator, common::CharacterActivator)
};

}  // namespace orvane::gralmok
