#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/tools/animals/NPCMeasurementsUpdater.hpp"
#include "orvane/tools/animals/NPCParametersPanel.hpp"

namespace orvane::gralmok {

// The panel of the current animal's size, blob shadow and ground offset. The
// shadow sliders are usable only where the quality level gives animals blob
// shadows; the size slider is the square root of the shadow's size factor.
class MeasurementParametersGUIMediator : public NPCParametersPanel {
 public:
  void OnScaleChanged(float value);
  void OnShadowAspectRatioChanged(float value);
  void OnShadowSizeChanged(float value);
  void OnGroundOffsetChanged(float value);

  engine::Ref<NPCMeasurementsUpdater> npcMeasurementsUpdater;
  engine::Ref<engine::ui::Slider> scaleSlider;
  engine::Ref<engine::ui::Slider> shadowAspectRatioSlider;
  engine::Ref<engine::ui::Slider> shadowSizeSlider;
  engine::Ref<engine::ui::Slider> groundOffsetSlider;
  engine::Ref<engine::ui::Text> sizeIndicator;

 protected:
  void Fill(const GralSpecificNPCData& data) override;
  void SetInteractable(bool hasAnimal) override;
  void BindControls() override;
  void UnbindControls() override;

  ENGINE_FIELDS(MeasurementParametersGUIMediator, npcMeasurementsUpdater, scaleSlider,
                shadowAspectRatioSlider, shadowSizeSlider, groundOffsetSlider, sizeIndicator)
};

}  // namespace orvane::gralmok
