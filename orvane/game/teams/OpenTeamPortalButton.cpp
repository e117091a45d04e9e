#include "orvane/game/teams/OpenTeamPortalButton.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(OpenTeamPortalButton);

void OpenTeamPortalButton::OnCreate() {
  if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, &OpenTeamPortalButton::OnUseClicked);
}

void OpenTeamPortalButton::OnUseClicked() {
  TeamPortalController::Instance()->OpenPortal(common::CharacterCaches::Instance()->GetPlayerCache());
}

void OpenTeamPortalButton::SetState(OpenPortalButtonState value) {
  if (value == state) return;
  state = value;
  const bool shown = value != OpenPortalButtonState::hidden;
  if (engine::ui::Button* b = button.Get()) {
    b->GetObject().SetActive(shown);
    b->interactable = value == OpenPortalButtonState::normal;
  }
  ShowCooldownImage(value == OpenPortalButtonState::disabled);
  if (value == OpenPortalButtonState::normal)
    if (engine::AnimationPlayer* a = animation.Get()) a->Play();
}

void OpenTeamPortalButton::SetCooldown(float value) {
  cooldown = value;
  if (engine::ui::Image* image = cooldownImage.Get()) {
    image->SetFillAmount(value);
    ShowCooldownImage(value != 0.0f && value != 1.0f);
  }
}

void OpenTeamPortalButton::ShowCooldownImage(bool shown) {
  if (engine::ui::Image* image = cooldownImage.Get()) image->GetObject().SetActive(shown);
}

}  // namespace orvane::gralmok
