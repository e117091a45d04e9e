/*
 * Feeds the might value of the character above this object to a stat view. Enabling subscribes to
 * that character's MightProvider, or destroys the whole object when might is not to be shown.
 */
#include "orvane/game/ui/MightGUIMediator.hpp"

#include "engine/core/Object.hpp"
#include "orvane/game/progression/MightController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MightGUIMediator);
ENGINE_TYPE(MightGUIMediator);

// Finds the character, then its provider, and keeps both. While either is missing the result is
// null and the next call tries again.
MightProvider* MightGUIMediator::MMightProvider() {
  if (MightProvider* provider = mightProvider_.Get()) return provider;
  if (!characterCache_) characterCache_ = GetComponentInParent<common::CharacterCache>(true);
  if (common::CharacterCache* character = characterCache_.Get())
    mightProvider_ = character->GetCachedComponent<MightProvider>();
  return mightProvider_.Get();
}

void MightGUIMediator::OnEnable() {
  if (!MightController::hasInstance() || !MightController::Instance()->showMight) {
    engine::Destroy(&GetObject(), 0.0f);
    return;
  }
  if (MightProvider* provider = MMightProvider())
    provider->OnMightChange.Add(this, &MightGUIMediator::OnMightChange);
}

void MightGUIMediator::OnDisable() {
  // Also fits an OnEnable that returned early, when no handler was added.
  if (MightProvider* provider = MMightProvider()) provider->OnMightChange.RemoveOwner(this);
}

void MightGUIMediator::OnMightChange(float might) {
  if (StatView* view = statview.Get()) view->SetValue(might);
}

}  // namespace orvane::gralmok
