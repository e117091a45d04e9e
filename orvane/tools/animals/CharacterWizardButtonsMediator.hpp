/*
 * Declares a component that turns button clicks into wizard calls, with its subscriptions tied to
 * being enabled.
 */
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

class NPCWizard;

// The wizard screen's four action buttons, bound to the wizard's operations.
class CharacterWizardButtonsMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnCreateNewClicked();
  void OnSaveNewClicked();
  void OnSaveReskinClicked();
  void OnUpdateAllClicked();

  // Any of the four may be left unset; subscribing and unsubscribing skip a null button.
  engine::Ref<engine::ui::Button> createNew;
  engine::Ref<engine::ui::Button> saveNew;
  engine::Ref<engine::ui::Button> saveReskin;
  engine::Ref<engine::ui::Button> updateAll;

 private:
  engine::Ref<NPCWizard> wizard_;

  // The wizard reference is not listed, since OnCreate finds it.
  ENGINE_FIELDS(CharacterWizardButtonsMediator, createNew, saveNew, saveReskin, updateAll)
};

}  // namespace orvane::gralmok
