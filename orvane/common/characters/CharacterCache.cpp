#include "orvane/common/characters/CharacterCache.hpp"

#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"
#include "orvane/common/characters/NPCInfo.hpp"

namespace orvane::common {

bool CharacterCache::IsPlayer() { return GetCachedComponent<NPCInfo>() == nullptr; }

void CharacterCache::OnCreate() {
  EnsureCharacterComponents();
  // The list comes from the character's template; collecting the drawn parts
  // of the object and its direct children waits for the drawing layer.
}

void CharacterCache::OnEnable() {
  StopRoutine(registration_);
  registration_ = StartRoutine(AddCacheCor());
}

void CharacterCache::OnDisable() {
  // A registration still waiting for the end of the frame must not run for a
  // character that is no longer enabled.
  StopRoutine(registration_);
  registration_ = {};
  if (CharacterCaches::hasInstance()) CharacterCaches::Instance()->RemoveCache(this);
}

engine::Routine CharacterCache::AddCacheCor() {
  co_await engine::WaitEndOfFrame{};
  registration_ = {};
  CharacterCaches::Instance()->AddCache(this);
}

}  // namespace orvane::common
