/*
 * Decides which wizard controls can be pressed from four flags: model, name, update mode and a
 * running update of all animals. The flags arrive through the Apply and Set methods and the
 * wizard's two update events, and each change recomputes the buttons from scratch. The input panel
 * depends on the model and the running update, so it is refreshed separately when one of those
 * changes.
 */
#include "orvane/tools/animals/CharacterWizardGUIController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/tools/animals/CharacterWizardGUIInputController.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterWizardGUIController);
ENGINE_TYPE(CharacterWizardGUIController);

namespace {

void SetPressable(engine::ui::Selectable* control, bool pressable) {
  if (control) control->interactable = pressable;
}

}  // namespace

void CharacterWizardGUIController::OnCreate() {
  wizard_ = engine::Ref<NPCWizard>(engine::FindFirst<NPCWizard>(true));
  // A controller that is already assigned is kept; the search is a fallback.
  if (!inputController) inputController = engine::FindFirst<CharacterWizardGUIInputController>(true);
}

void CharacterWizardGUIController::OnEnable() {
  // The controls are brought in line with the current flags at once, because the setters act only
  // on changes.
  Refresh();
  RefreshInputInteraction();
  if (NPCWizard* wizard = wizard_.Get()) {
    wizard->OnUpdateAllStarted.Add(this, &CharacterWizardGUIController::OnUpdateAllStarted);
    wizard->OnUpdateAllFinished.Add(this, &CharacterWizardGUIController::OnUpdateAllFinished);
  }
}

void CharacterWizardGUIController::OnDisable() {
  if (NPCWizard* wizard = wizard_.Get()) {
    wizard->OnUpdateAllStarted.RemoveOwner(this);
    wizard->OnUpdateAllFinished.RemoveOwner(this);
  }
}

void CharacterWizardGUIController::ApplyNoNameState(bool noName) {
  // The argument is the negation of the stored flag, so differing values mean nothing changed.
  // With hasName false, noName true returns here, while noName false goes on and sets hasName to
  // true.
  if (noName != hasName) return;
  hasName = !noName;
  Refresh();
}

void CharacterWizardGUIController::ApplyNoModelState(bool noModel) {
  if (noModel != hasModel) return;
  hasModel = !noModel;
  Refresh();
  // The name does not affect the input panel, so only the model state needs this second refresh.
  RefreshInputInteraction();
}

void CharacterWizardGUIController::SetUpdateMode(bool on) {
  updateMode = on;
  Refresh();
}

void CharacterWizardGUIController::Refresh() {
  RefreshGlobalButtons();
  RefreshSaveButton();
  RefreshSaveReskinButton();
  RefreshTestButton();
}

void CharacterWizardGUIController::RefreshInputInteraction() {
  if (CharacterWizardGUIInputController* input = inputController.Get())
    input->SetInteractionMode(hasModel && !isUpdatingAll);
}

void CharacterWizardGUIController::OnUpdateAllStarted() {
  isUpdatingAll = true;
  Refresh();
  RefreshInputInteraction();
}

void CharacterWizardGUIController::OnUpdateAllFinished() {
  isUpdatingAll = false;
  Refresh();
  RefreshInputInteraction();
}

void CharacterWizardGUIController::RefreshGlobalButtons() {
  SetPressable(createNewButton.Get(), !isUpdatingAll);
  SetPressable(updateAllButton.Get(), !isUpdatingAll);
  SetPressable(loadNpcDropdown.Get(), !isUpdatingAll);
}

void CharacterWizardGUIController::RefreshSaveButton() {
  SetPressable(saveButton.Get(), hasModel && hasName && !isUpdatingAll);
}

void CharacterWizardGUIController::RefreshSaveReskinButton() {
  // Besides what a plain save needs, this requires update mode.
  SetPressable(saveReskinButton.Get(), hasModel && hasName && updateMode && !isUpdatingAll);
}

void CharacterWizardGUIController::RefreshTestButton() {
  SetPressable(testButton.Get(), hasModel && hasName && updateMode && !isUpdatingAll);
}

}  // namespace orvane::gralmok
