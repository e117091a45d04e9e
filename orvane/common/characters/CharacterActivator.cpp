#include "orvane/common/characters/CharacterActivator.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

void CharacterActivator::OnCreate() { characterCache_ = GetComponent<CharacterCache>(); }

void CharacterActivator::OnEnable() { StartRoutine(RefreshCor()); }

void CharacterActivator::Refresh() { SetActive(CheckActive() && !forceInactive, false); }

void CharacterActivator::SetActive(bool active, bool force) {
  if (active == mIsActive && !force) return;
  mIsActive = active;
  for (auto& c : affectedComponents)
    if (engine::Component* component = c.Get()) component->SetEnabled(active);
  for (auto& o : affectedObjects)
    if (engine::Object* object = o.Get()) object->SetActive(active);
}

engine::Routine CharacterActivator::RefreshCor() {
  for (;;) {
    co_await engine::WaitSeconds{delay};
    Refresh();
  }
}

}  // namespace orvane::common
