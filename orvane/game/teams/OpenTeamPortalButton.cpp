/*
 * Passes a click to the team portal controller with the local player's character, and shows two
 * separately written properties, the state and the cooldown. The state switches whole objects on
 * and off while the cooldown switches only the image's drawing, so neither undoes the other.
 */
#include "orvane/game/teams/OpenTeamPortalButton.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(OpenTeamPortalButton);
ENGINE_TYPE(OpenTeamPortalButton);

void OpenTeamPortalButton::OnCreate() {
  if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, &OpenTeamPortalButton::OnUseClicked);
}

void OpenTeamPortalButton::OnUseClicked() {
  TeamPortalController::Instance()->OpenPortal(common::CharacterCaches::Instance()->GetPlayerCache());
}

void OpenTeamPortalButton::SetState(PortalButtonState value) {
  if (value == state) return;
  state = value;
  if (engine::ui::Button* b = button.Get()) {
    b->GetObject().SetActive(value != PortalButtonState::hidden);
    b->interactable = value == PortalButtonState::normal;
  }
  // A fill written in the normal or hidden state is kept but not shown, because the image's object
  // is active only while disabled.
  if (engine::ui::Image* image = cooldownImage.Get())
    image->GetObject().SetActive(value == PortalButtonState::disabled);
  // This comes after the button's object is activated, so on leaving hidden the animation starts
  // with the button shown.
  if (value == PortalButtonState::normal)
    if (engine::AnimationPlayer* a = animation.Get()) a->Play();
}

void OpenTeamPortalButton::SetCooldown(float value) {
  cooldown = value;
  if (engine::ui::Image* image = cooldownImage.Get()) {
    image->SetFillAmount(value);
    // Empty and full draw nothing; the image's object stays as the state left it.
    image->SetEnabled(value != 0.0f && value != 1.0f);
  }
}

}  // namespace orvane::gralmok
