/*
 * Checks on each frame how complete the character in the wizard is, and reports what is missing
 * through queued messages, GUI states and two selection buttons. OnCreate finds the other
 * components, OnEnable brings the name and tier checks to a known state, and OnFrame polls the
 * wizard and feeds the results to the setters. Messages are posted only when a flag changes. The
 * order in OnFrame matters, because CheckLods and RefreshSelectionButtons read flags that were set
 * earlier in the same frame.
 */
#include "orvane/tools/animals/CharacterCreationValidator.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/tools/animals/CharacterWizardGUIController.hpp"
#include "orvane/tools/animals/GUIMessageQueueController.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterCreationValidator);
ENGINE_TYPE(CharacterCreationValidator);

namespace {

// Whether the model's description lists a renderer for each of its levels;
// false when the model carries no description or no list. The model is read
// as its template holds it, so the check builds nothing.
bool EveryLevelHasItsRenderer(const engine::Template& model) {
  // Only the root's components are searched, and the first CharacterModelInfo decides the result.
  for (const engine::TemplateComponent& component : model.Root().components) {
    if (component.type != "CharacterModelInfo") continue;
    const auto list = component.fields.find("lodRenderers");
    if (list == component.fields.end() || !list->is_array()) return false;
    for (const auto& entry : *list)
      if (entry.is_null()) return false;
    return true;
  }
  return false;
}

}  // namespace

void CharacterCreationValidator::OnCreate() {
  // Any of these lookups may find nothing, so the later uses test the reference first.
  wizard_ = engine::Ref<NPCWizard>(engine::FindFirst<NPCWizard>(true));
  guiController_ =
      engine::Ref<CharacterWizardGUIController>(engine::FindFirst<CharacterWizardGUIController>(true));
  messageQueue_ = engine::Ref<GUIMessageQueueController>(engine::FindFirst<GUIMessageQueueController>(true));
  selectionButtons_ = engine::Ref<CharacterWizardSelectionButtonsController>(
      engine::FindFirst<CharacterWizardSelectionButtonsController>(true));
}

void CharacterCreationValidator::OnEnable() {
  if (NPCWizard* wizard = wizard_.Get())
    wizard->OnUpdateModeChanged.Add(this, &CharacterCreationValidator::OnUpdateModeChanged);
  // Inverted so that both checks see a change and show their state at once.
  const bool named = NameIsSet();
  const bool tiered = TierIsSet();
  // With a name set, nameValid_ starts as false, and SetNameValid(true) gets past its equality
  // test. Storing the true state here would make that call return early.
  nameValid_ = !named;
  tierValid_ = !tiered;
  SetNameValid(named);
  SetTierValid(tiered);
}

void CharacterCreationValidator::OnDisable() {
  if (NPCWizard* wizard = wizard_.Get()) wizard->OnUpdateModeChanged.RemoveOwner(this);
}

void CharacterCreationValidator::OnFrame() {
  const NPCWizard* wizard = wizard_.Get();
  // Without a wizard the flags, messages and buttons keep their last state.
  if (!wizard) return;
  SetModelsValid(wizard->ModelsProcessed());
  SetMaterialsValid(wizard->MaterialsProcessed());
  SetAnimationsValid(wizard->AnimationsProcessed());
  SetNameValid(NameIsSet());
  SetTierValid(TierIsSet());
  CheckOverrideAnimations(wizard->Animator());
  CheckLods(wizard->SpecificNPCData().get());
  RefreshSelectionButtons();
}

void CharacterCreationValidator::OnUpdateModeChanged(bool updateMode) {
  if (CharacterWizardGUIController* gui = guiController_.Get()) {
    // The mode is stored before Refresh is called, so that the refresh can work with the new
    // value.
    gui->updateMode = updateMode;
    gui->Refresh();
  }
}

void CharacterCreationValidator::Apply(bool& flag, bool valid, std::string_view message,
                                       std::int32_t priority) {
  // This runs every frame, so the early return keeps a lasting fault from being queued again each
  // time.
  if (flag == valid) return;
  flag = valid;
  Post(valid, message, priority);
}

void CharacterCreationValidator::Post(bool valid, std::string_view message, std::int32_t priority) {
  GUIMessageQueueController* queue = messageQueue_.Get();
  if (!queue) return;
  if (valid)
    queue->RemoveMessage(message);
  else
    queue->AddMessage(message, priority);
}

void CharacterCreationValidator::SetModelsValid(bool valid) {
  // The GUI is told on every call, with the flags as they stood before this one. A change of the
  // models reaches it through SetMaterialsValid in the same frame, a change of the materials
  // through this method in the next.
  if (CharacterWizardGUIController* gui = guiController_.Get())
    gui->ApplyNoModelState(!modelsValid_ || !materialsValid_);
  Apply(modelsValid_, valid, kModelsMessage, 1);
}

void CharacterCreationValidator::SetMaterialsValid(bool valid) {
  if (CharacterWizardGUIController* gui = guiController_.Get())
    gui->ApplyNoModelState(!modelsValid_ || !materialsValid_);
  Apply(materialsValid_, valid, kMaterialsMessage, 2);
}

void CharacterCreationValidator::SetAnimationsValid(bool valid) {
  Apply(animationsValid_, valid, kAnimationsMessage, 3);
}

void CharacterCreationValidator::SetNameValid(bool valid) {
  // Written out instead of going through Apply, because the GUI must also hear of the change,
  // between the new flag and the message.
  if (nameValid_ == valid) return;
  nameValid_ = valid;
  if (CharacterWizardGUIController* gui = guiController_.Get()) gui->ApplyNoNameState(NoNameState());
  Post(valid, kNameMessage, 5);
}

void CharacterCreationValidator::SetTierValid(bool valid) {
  if (tierValid_ == valid) return;
  tierValid_ = valid;
  if (CharacterWizardGUIController* gui = guiController_.Get()) gui->ApplyNoNameState(NoNameState());
  Post(valid, kTierMessage, 6);
}

void CharacterCreationValidator::CheckOverrideAnimations(
    const engine::AnimatorOverrideController* controller) {
  // No controller counts as invalid. A pair also fails when its replacement is the original clip
  // itself, since nothing is overridden then; the loop ends at the first such pair.
  bool valid = controller != nullptr;
  if (controller) {
    for (std::size_t i = 0; i < controller->OverridesCount() && valid; ++i) {
      const engine::AnimationClipPair pair = controller->OverrideAt(i);
      if (!pair.replacement || pair.replacement.get() == pair.original.get()) valid = false;
    }
  }
  Apply(overrideAnimationsValid_, valid, kOverrideAnimationsMessage, 8);
}

void CharacterCreationValidator::CheckLods(const GralSpecificNPCData* data) {
  const engine::Template* model = data ? data->CharacterModel().Get() : nullptr;
  // Until the models are processed this check fails as well, so the message about the levels
  // stands beside the one about the models.
  const bool valid = modelsValid_ && model && EveryLevelHasItsRenderer(*model);
  Apply(lodsValid_, valid, kLodsMessage, 7);
}

void CharacterCreationValidator::RefreshSelectionButtons() {
  const bool artComplete = modelsValid_ && materialsValid_ && animationsValid_ && lodsValid_;
  showWizardButton_ = !artComplete;
  // The two buttons never show together, as this one needs the art complete and the other needs it
  // incomplete. With art, name and tier done but an override missing, only the animator button
  // shows; once the overrides are valid too, neither does.
  showAnimatorButton_ = !overrideAnimationsValid_ && artComplete && tierValid_ && nameValid_;
  if (CharacterWizardSelectionButtonsController* bar = selectionButtons_.Get()) {
    bar->SetShowWizardButtonState(showWizardButton_);
    bar->SetShowAnimatorButtonState(showAnimatorButton_);
  }
}

bool CharacterCreationValidator::NameIsSet() const {
  const NPCWizard* wizard = wizard_.Get();
  return wizard && !wizard->Name().empty();
}

bool CharacterCreationValidator::TierIsSet() const {
  const NPCWizard* wizard = wizard_.Get();
  // Tier 0 is a real choice; a negative tier counts as not set.
  return wizard && wizard->Tier() >= 0;
}

}  // namespace orvane::gralmok
