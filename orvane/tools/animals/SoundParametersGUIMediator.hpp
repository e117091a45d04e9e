#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "orvane/tools/animals/NPCParametersPanel.hpp"
#include "orvane/tools/animals/NPCSoundParametersUpdater.hpp"

namespace orvane::gralmok {

// The panel of the current animal's sounds. The three number inputs are
// written and read in the device's number culture, and pass a number on at
// every change of their text that reads as one (not while it is empty or a
// lone sign being typed).
class SoundParametersGUIMediator : public NPCParametersPanel {
 public:
  void OnVolumeChanged(float value);
  void OnSpreadDistanceChanged(const std::string& text);
  void OnMinSoundPlaybackIntervalChanged(const std::string& text);
  void OnMaxSoundPlaybackIntervalChanged(const std::string& text);
  void OnGralSoundProbabilityChanged(float value);

  engine::Ref<NPCSoundParametersUpdater> npcSoundParametersUpdater;
  engine::Ref<engine::ui::Slider> volumeSlider;
  engine::Ref<engine::ui::InputField> spreadDistanceInput;
  engine::Ref<engine::ui::InputField> minSoundPlaybackIntervalInput;
  engine::Ref<engine::ui::InputField> maxSoundPlaybackIntervalInput;
  engine::Ref<engine::ui::Slider> gralSoundProbabilitySlider;

 protected:
  void Fill(const GralSpecificNPCData& data) override;
  void SetInteractable(bool hasAnimal) override;
  void BindControls() override;
  void UnbindControls() override;

 private:
  template <class Setter>
  void PassNumber(const std::string& text, Setter setter);

  ENGINE_FIELDS(SoundParametersGUIMediator, npcSoundParametersUpdater, volumeSlider, spreadDistanceInput,
                minSoundPlaybackIntervalInput, maxSoundPlaybackIntervalInput, gralSoundProbabilitySlider)
};

}  // namespace orvane::gralmok
