#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

class NPCWizard;

// The wizard's input panel: the animal's name, tier, scale and blob shadow,
// and a line with its current height. Every edit goes straight into the wizard.
class CharacterWizardGUIInputController : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetInteractionMode(bool interactable);
  // New data or new measurements from the wizard.
  void OnNpcDataSet(const std::shared_ptr<GralSpecificNPCData>& data);
  // Shows the data's values; the name reaches the wizard as if typed. The
  // sliders are filled without their change events, so a slider that clamps
  // a measured value never writes the clamped value back into the data.
  void Refresh();
  void RefreshSizeIndicator();

  void OnNameChanged(const std::string& text);
  // 0 to 3 (higher is 3); a negative or unreadable tier empties the input.
  void OnTierEndEdit(const std::string& text);
  void OnScaleChanged(float value);
  // The slider is the cube root of the shadow's size factor.
  void OnShadowSizeChanged(float value);
  void OnShadowAspectRatioChanged(float value);

  const std::shared_ptr<GralSpecificNPCData>& NpcData() const { return npcData_; }

  engine::Ref<engine::ui::InputField> name;
  engine::Ref<engine::ui::InputField> tier;
  engine::Ref<engine::ui::Text> sizeIndicator;
  engine::Ref<engine::ui::Slider> scaleSlider;
  engine::Ref<engine::ui::Slider> blobShadowSizeSlider;
  engine::Ref<engine::ui::Slider> blobShadowAspectSlider;

 private:
  engine::Ref<NPCWizard> wizard_;
  std::shared_ptr<GralSpecificNPCData> npcData_;

  ENGINE_FIELDS(CharacterWizardGUIInputController, name, tier, sizeIndicator, scaleSlider,
                blobShadowSizeSlider, blobShadowAspectSlider)
};

}  // namespace orvane::gralmok
