/*
 * Passes edits from the input panel to the wizard and fills the panel from the wizard's data.
 * Enabling subscribes to the wizard's data and measurement events and to the five controls;
 * disabling undoes both. Incoming data is stored, shown in the controls and then used for the
 * height line. Edits travel the other way, with the tier checked and the shadow size converted
 * before the wizard receives them.
 */
#include "orvane/tools/animals/CharacterWizardGUIInputController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"
#include "text/NumberText.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterWizardGUIInputController);
ENGINE_TYPE(CharacterWizardGUIInputController);

namespace {

void SetInputPressable(engine::ui::Selectable* control, bool pressable) {
  if (control) control->interactable = pressable;
}

}  // namespace

void CharacterWizardGUIInputController::OnCreate() {
  wizard_ = engine::Ref<NPCWizard>(engine::FindFirst<NPCWizard>(true));
  // Takes the data the wizard already holds, since an event raised before OnEnable would not reach
  // this panel.
  if (NPCWizard* wizard = wizard_.Get()) npcData_ = wizard->SpecificNPCData();
}

void CharacterWizardGUIInputController::OnEnable() {
  if (NPCWizard* wizard = wizard_.Get()) {
    wizard->OnNpcDataSet.Add(this, &CharacterWizardGUIInputController::OnNpcDataSet);
    // New measurements take the same path as new data, so the sliders and the height line are
    // refilled in both cases.
    wizard->OnMeasurementsCalculated.Add(this, &CharacterWizardGUIInputController::OnNpcDataSet);
  }
  if (auto* field = name.Get())
    field->onValueChanged.Add(this, &CharacterWizardGUIInputController::OnNameChanged);
  // The tier is handled when editing ends, not on each keystroke, so a half-typed number is not
  // clamped or cleared under the user.
  if (auto* field = tier.Get()) field->onEndEdit.Add(this, &CharacterWizardGUIInputController::OnTierEndEdit);
  if (auto* slider = scaleSlider.Get())
    slider->onValueChanged.Add(this, &CharacterWizardGUIInputController::OnScaleChanged);
  if (auto* slider = blobShadowSizeSlider.Get())
    slider->onValueChanged.Add(this, &CharacterWizardGUIInputController::OnShadowSizeChanged);
  if (auto* slider = blobShadowAspectSlider.Get())
    slider->onValueChanged.Add(this, &CharacterWizardGUIInputController::OnShadowAspectRatioChanged);
}

void CharacterWizardGUIInputController::OnDisable() {
  if (NPCWizard* wizard = wizard_.Get()) {
    wizard->OnNpcDataSet.RemoveOwner(this);
    wizard->OnMeasurementsCalculated.RemoveOwner(this);
  }
  if (auto* field = name.Get()) field->onValueChanged.RemoveOwner(this);
  if (auto* field = tier.Get()) field->onEndEdit.RemoveOwner(this);
  if (auto* slider = scaleSlider.Get()) slider->onValueChanged.RemoveOwner(this);
  if (auto* slider = blobShadowSizeSlider.Get()) slider->onValueChanged.RemoveOwner(this);
  if (auto* slider = blobShadowAspectSlider.Get()) slider->onValueChanged.RemoveOwner(this);
}

void CharacterWizardGUIInputController::SetInteractionMode(bool interactable) {
  SetInputPressable(name.Get(), interactable);
  SetInputPressable(tier.Get(), interactable);
  SetInputPressable(scaleSlider.Get(), interactable);
  SetInputPressable(blobShadowAspectSlider.Get(), interactable);
  SetInputPressable(blobShadowSizeSlider.Get(), interactable);
}

void CharacterWizardGUIInputController::OnNpcDataSet(const std::shared_ptr<GralSpecificNPCData>& data) {
  // Stored first, because Refresh reads npcData_ and not the argument.
  npcData_ = data;
  Refresh();
  RefreshSizeIndicator();
}

void CharacterWizardGUIInputController::Refresh() {
  if (!npcData_) return;
  if (auto* field = name.Get()) field->SetText(npcData_->DisplayName());  // the wizard takes the name
  if (auto* field = tier.Get()) {
    const common::NPCCustomData* custom = npcData_->CustomData();
    // Data without a custom part shows an empty tier. Setting the text silently keeps the tier
    // handler out of a plain refill.
    field->SetTextWithoutNotify(custom ? text::NumberText::FromInt(custom->Tier()) : std::string());
  }
  const common::CharacterMeasurements& m = npcData_->Measurements();
  if (auto* slider = scaleSlider.Get()) slider->SetValue(m.Scale, false);
  if (auto* slider = blobShadowAspectSlider.Get()) slider->SetValue(m.BlobShadowAspectRatio, false);
}

void CharacterWizardGUIInputController::RefreshSizeIndicator() {
  engine::ui::Text* line = sizeIndicator.Get();
  if (!line) return;
  const NPCWizard* wizard = wizard_.Get();
  // The height comes from the wizard's current data, not from npcData_; without a wizard or data
  // the line is emptied instead of keeping an old height.
  const auto& data = wizard ? wizard->SpecificNPCData() : nullptr;
  if (!data) {
    line->text.clear();
    return;
  }
  const common::CharacterMeasurements& m = data->Measurements();
  // The shown height is the measured height times the scale: a height of 2 at scale 1.5 gives 3,
  // written with two decimals.
  line->text = "(current height: " + text::NumberText::FormatFixed(m.Scale * m.Height, 2) + "m)";
}

void CharacterWizardGUIInputController::OnNameChanged(const std::string& text) {
  if (NPCWizard* wizard = wizard_.Get()) wizard->SetName(text);
}

void CharacterWizardGUIInputController::OnTierEndEdit(const std::string& text) {
  engine::ui::InputField* field = tier.Get();
  const std::optional<int> value = text::NumberText::ParseInt(text);
  // Rejected input returns before SetTier, so the wizard keeps the tier it had although the field
  // is now empty.
  if (!value || *value < 0) {
    if (field) field->SetTextWithoutNotify("");
    return;
  }
  // Only the upper bound is left to enforce here: 7 becomes 3, while 2 stays 2. The field is
  // rewritten so that it shows the same tier the wizard gets.
  const int clamped = std::min(*value, 3);
  if (field) field->SetTextWithoutNotify(text::NumberText::FromInt(clamped));
  if (NPCWizard* wizard = wizard_.Get()) wizard->SetTier(clamped);
}

void CharacterWizardGUIInputController::OnScaleChanged(float value) {
  // The wizard must get the scale before the height line is rebuilt, because that line reads the
  // scale back from the wizard's data.
  if (NPCWizard* wizard = wizard_.Get()) wizard->SetScale(value);
  RefreshSizeIndicator();
}

void CharacterWizardGUIInputController::OnShadowSizeChanged(float value) {
  // Cubing gives finer control at small sizes: a slider at 0.5 sends 0.125, 1 sends 1 and 2 sends
  // 8.
  if (NPCWizard* wizard = wizard_.Get()) wizard->SetBlobShadowSize(value * value * value);
}

void CharacterWizardGUIInputController::OnShadowAspectRatioChanged(float value) {
  // Unlike the size, the aspect ratio is passed on unchanged.
  if (NPCWizard* wizard = wizard_.Get()) wizard->SetBlobShadowAspect(value);
}

}  // namespace orvane::gralmok
