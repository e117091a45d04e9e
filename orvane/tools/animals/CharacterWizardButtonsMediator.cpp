/*
 * Connects four screen buttons to the wizard's create, save, reskin and update-all operations. The
 * wizard is looked up once on creation; enabling subscribes one handler per assigned button, and
 * disabling removes them again by owner. Each handler resolves the wizard reference at the click
 * and does nothing when it is gone.
 */
#include "orvane/tools/animals/CharacterWizardButtonsMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterWizardButtonsMediator);
ENGINE_TYPE(CharacterWizardButtonsMediator);

void CharacterWizardButtonsMediator::OnCreate() {
  wizard_ = engine::Ref<NPCWizard>(engine::FindFirst<NPCWizard>(true));
}

void CharacterWizardButtonsMediator::OnEnable() {
  if (auto* b = createNew.Get()) b->onClick.Add(this, &CharacterWizardButtonsMediator::OnCreateNewClicked);
  if (auto* b = saveNew.Get()) b->onClick.Add(this, &CharacterWizardButtonsMediator::OnSaveNewClicked);
  if (auto* b = saveReskin.Get()) b->onClick.Add(this, &CharacterWizardButtonsMediator::OnSaveReskinClicked);
  if (auto* b = updateAll.Get()) b->onClick.Add(this, &CharacterWizardButtonsMediator::OnUpdateAllClicked);
}

void CharacterWizardButtonsMediator::OnDisable() {
  // A button subscribed in OnEnable must also be in this list, or its handler stays attached while
  // the component is disabled.
  for (engine::ui::Button* b : {createNew.Get(), saveNew.Get(), saveReskin.Get(), updateAll.Get()})
    if (b) b->onClick.RemoveOwner(this);
}

void CharacterWizardButtonsMediator::OnCreateNewClicked() {
  if (NPCWizard* wizard = wizard_.Get()) wizard->CreateNewNpc();
}

void CharacterWizardButtonsMediator::OnSaveNewClicked() {
  // The flag is what separates this from the reskin save; both use the folder the wizard reports.
  if (NPCWizard* wizard = wizard_.Get()) wizard->Save(false, wizard->SaveFolder());
}

void CharacterWizardButtonsMediator::OnSaveReskinClicked() {
  if (NPCWizard* wizard = wizard_.Get()) wizard->Save(true, wizard->SaveFolder());
}

void CharacterWizardButtonsMediator::OnUpdateAllClicked() {
  if (NPCWizard* wizard = wizard_.Get()) wizard->UpdateAll();
}

}  // namespace orvane::gralmok
