/*
 * Splits the mixed list of affected objects into components and objects at creation, then tests
 * the subclass's condition in a routine that runs while the activator is enabled. A change of the
 * result is passed on to both lists.
 */
#include "orvane/common/characters/CharacterActivator.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterActivator);

void CharacterActivator::OnCreate() {
  characterCache_ = GetComponent<CharacterCache>();
  SortAffectedObjects();
}

void CharacterActivator::SortAffectedObjects() {
  switchedBehaviours_.clear();
  switchedObjects_.clear();
  for (const engine::AnyRef& entry : affectedObjects) {
    if (engine::Component* c = entry.GetComponent())
      switchedBehaviours_.emplace_back(c);
    else if (engine::Object* o = entry.GetObject())
      switchedObjects_.emplace_back(o);
    else
      logging::Warn("characters", "Type: null not recognized.");
  }
}

void CharacterActivator::OnEnable() { StartRoutine(RefreshCor()); }

void CharacterActivator::Refresh() { SetActive(CheckActive() && !forceInactive, false); }

void CharacterActivator::SetActive(bool active, bool force) {
  // OnStart passes force because mIsActive already holds the starting state, which the targets
  // have not been given yet.
  if (active == mIsActive && !force) return;
  mIsActive = active;
  for (auto& c : switchedBehaviours_)
    if (engine::Component* component = c.Get()) component->SetEnabled(active);
  for (auto& o : switchedObjects_)
    if (engine::Object* object = o.Get()) object->SetActive(active);
}

engine::Routine CharacterActivator::RefreshCor() {
  for (;;) {
    // The wait comes first, so enabling is followed by one full delay before the first test.
    co_await engine::WaitSeconds{delay};
    Refresh();
  }
}

}  // namespace orvane::common
