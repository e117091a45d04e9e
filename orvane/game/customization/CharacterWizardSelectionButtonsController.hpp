#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

// The two wizard buttons of customisation; the wizard's validator shows or
// hides them.
class CharacterWizardSelectionButtonsController : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void ShowWizard();
  void ShowAnimator();
  void SetShowWizardButtonState(bool visible);
  void SetShowAnimatorButtonState(bool visible);

  engine::Ref<engine::ui::Button> showWizardButton;
  engine::Ref<engine::ui::Button> showAnimatorButton;

  ENGINE_FIELDS(CharacterWizardSelectionButtonsController, showWizardButton, showAnimatorButton)
};

}  // namespace orvane::gralmok
