/*
 * Passes clicks to TeamPortalController for the local player and shows or hides the button through
 * SetState.
 */
#include "orvane/game/teams/UseTeamPortalButton.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(UseTeamPortalButton);
ENGINE_TYPE(UseTeamPortalButton);

void UseTeamPortalButton::OnCreate() {
  if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, &UseTeamPortalButton::OnUseClicked);
}

void UseTeamPortalButton::OnUseClicked() {
  TeamPortalController::Instance()->UsePortal(common::CharacterCaches::Instance()->GetPlayerCache());
}

void UseTeamPortalButton::SetState(UsePortalButtonState value) {
  // Repeating a state does not restart the animation. As the field starts as normal, a first call
  // with normal changes nothing either.
  if (value == state) return;
  state = value;
  const bool shown = value == UsePortalButtonState::normal;
  if (engine::ui::Button* b = button.Get()) {
    b->GetObject().SetActive(shown);
    b->interactable = shown;
  }
  // Played after the button's object has been activated, and only on the change from hidden to
  // normal.
  if (shown)
    if (engine::AnimationPlayer* a = animation.Get()) a->Play();
}

}  // namespace orvane::gralmok
