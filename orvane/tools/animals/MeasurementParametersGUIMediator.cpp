/*
 * Connects four sliders to the measurements updater in both directions. The base panel calls Fill
 * when an animal is announced, with isRefreshing set, and binds the handlers while it is enabled.
 * A moved slider goes through its handler to the updater, which changes the animal's record.
 * Sliders left unset are skipped throughout.
 */
#include "orvane/tools/animals/MeasurementParametersGUIMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/presentation/QualityController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MeasurementParametersGUIMediator);
ENGINE_TYPE(MeasurementParametersGUIMediator);

namespace {

// Read afresh on each call; a change of quality shows in the panel only at its next refresh.
bool AnimalsHaveBlobShadows() {
  return quality::QualityController::Instance()->ShadowsQualityData().NpcShadowType ==
         quality::CharacterShadowType::Blob;
}

}  // namespace

void MeasurementParametersGUIMediator::Fill(const GralSpecificNPCData& data) {
  const common::CharacterMeasurements& m = data.Measurements();
  if (auto* s = scaleSlider.Get()) s->SetValue(m.Scale);
  if (auto* s = shadowAspectRatioSlider.Get()) s->SetValue(m.BlobShadowAspectRatio);
  // This slider holds a factor relative to the announced animal's own offset, not a stored
  // measurement, so it starts at 1, which means unchanged. The updater takes its base from the
  // same announcement.
  if (auto* s = shadowSizeSlider.Get()) s->SetValue(1.0f);
  if (auto* s = groundOffsetSlider.Get()) s->SetValue(m.YOffset);
}

void MeasurementParametersGUIMediator::SetInteractable(bool hasAnimal) {
  // Without an animal the quality settings are not consulted at all.
  const bool shadows = hasAnimal && AnimalsHaveBlobShadows();
  if (auto* s = scaleSlider.Get()) s->interactable = hasAnimal;
  if (auto* s = groundOffsetSlider.Get()) s->interactable = hasAnimal;
  if (auto* s = shadowAspectRatioSlider.Get()) s->interactable = shadows;
  if (auto* s = shadowSizeSlider.Get()) s->interactable = shadows;
}

void MeasurementParametersGUIMediator::BindControls() {
  if (auto* s = scaleSlider.Get())
    s->onValueChanged.Add(this, &MeasurementParametersGUIMediator::OnScaleChanged);
  if (auto* s = shadowAspectRatioSlider.Get())
    s->onValueChanged.Add(this, &MeasurementParametersGUIMediator::OnShadowAspectRatioChanged);
  if (auto* s = shadowSizeSlider.Get())
    s->onValueChanged.Add(this, &MeasurementParametersGUIMediator::OnShadowSizeChanged);
  if (auto* s = groundOffsetSlider.Get())
    s->onValueChanged.Add(this, &MeasurementParametersGUIMediator::OnGroundOffsetChanged);
}

void MeasurementParametersGUIMediator::UnbindControls() {
  for (engine::ui::Slider* s :
       {scaleSlider.Get(), shadowAspectRatioSlider.Get(), shadowSizeSlider.Get(), groundOffsetSlider.Get()})
    if (s) s->onValueChanged.RemoveOwner(this);
}

void MeasurementParametersGUIMediator::OnScaleChanged(float value) {
  // The isRefreshing test stops values written by Fill from coming back as edits; a missing
  // updater also drops the change.
  if (auto* u = npcMeasurementsUpdater.Get(); u && !isRefreshing) u->SetScale(value);
}

void MeasurementParametersGUIMediator::OnShadowAspectRatioChanged(float value) {
  if (auto* u = npcMeasurementsUpdater.Get(); u && !isRefreshing) u->SetBlobShadowAspectRatio(value);
}

void MeasurementParametersGUIMediator::OnShadowSizeChanged(float value) {
  // The slider is squared into the factor: 0.5 gives 0.25, so a base offset of 4 becomes 1, while
  // 2 gives 4 and an offset of 16.
  if (auto* u = npcMeasurementsUpdater.Get(); u && !isRefreshing) u->SetBlobShadowSize(value * value);
}

void MeasurementParametersGUIMediator::OnGroundOffsetChanged(float value) {
  if (auto* u = npcMeasurementsUpdater.Get(); u && !isRefreshing) u->SetGroundOffset(value);
}

}  // namespace orvane::gralmok
