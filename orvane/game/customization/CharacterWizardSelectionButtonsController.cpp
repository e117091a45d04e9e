/*
 * Connects the two wizard buttons to the shared wizard object while this component is enabled, and
 * switches the visibility of each button on request. Clicks are passed straight on to the
 * singleton, and no state is kept here besides the button references.
 */
#include "orvane/game/customization/CharacterWizardSelectionButtonsController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/game/customization/CharacterWizardSelectionUtils.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterWizardSelectionButtonsController);
ENGINE_TYPE(CharacterWizardSelectionButtonsController);
// The ENGINE_TYPE entry of this class stands in its own source file, so its two macros are split
// between the files.
ENGINE_COMPONENT(CharacterWizardSelectionUtils);

void CharacterWizardSelectionButtonsController::OnEnable() {
  if (engine::ui::Button* b = showWizardButton.Get())
    b->onClick.Add(this, &CharacterWizardSelectionButtonsController::ShowWizard);
  if (engine::ui::Button* b = showAnimatorButton.Get())
    b->onClick.Add(this, &CharacterWizardSelectionButtonsController::ShowAnimator);
}

// Undoes OnEnable; without it, each disable and enable would add the handlers once more and one
// click would run them several times.
void CharacterWizardSelectionButtonsController::OnDisable() {
  if (engine::ui::Button* b = showWizardButton.Get()) b->onClick.RemoveOwner(this);
  if (engine::ui::Button* b = showAnimatorButton.Get()) b->onClick.RemoveOwner(this);
}

void CharacterWizardSelectionButtonsController::ShowWizard() {
  CharacterWizardSelectionUtils::Instance()->ShowWizardGO();
}

void CharacterWizardSelectionButtonsController::ShowAnimator() {
  CharacterWizardSelectionUtils::Instance()->ShowCurrentAnimatorController();
}

// Switches the button's whole object, not just its response to clicks; an unset reference makes
// this do nothing.
void CharacterWizardSelectionButtonsController::SetShowWizardButtonState(bool visible) {
  if (engine::ui::Button* b = showWizardButton.Get()) b->GetObject().SetActive(visible);
}

void CharacterWizardSelectionButtonsController::SetShowAnimatorButtonState(bool visible) {
  if (engine::ui::Button* b = showAnimatorButton.Get()) b->GetObject().SetActive(visible);
}

}  // namespace orvane::gralmok
