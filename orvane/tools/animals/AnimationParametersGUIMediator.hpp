#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Slider.hpp"
#include "orvane/tools/animals/NPCAnimationParametersUpdater.hpp"
#include "orvane/tools/animals/NPCParametersPanel.hpp"

namespace orvane::gralmok {

// The panel of the current animal's walk and run thresholds, each slider the
// square root of its threshold. A change passes on only while the walk
// slider stands below the run slider.
class AnimationParametersGUIMediator : public NPCParametersPanel {
 public:
  void OnWalkSpeedChanged(float value);
  void OnRunSpeedChanged(float value);

  engine::Ref<NPCAnimationParametersUpdater> npcAnimParametersUpdater;
  engine::Ref<engine::ui::Slider> walkSpeedSlider;
  engine::Ref<engine::ui::Slider> runSpeedSlider;

 protected:
  void Fill(const GralSpecificNPCData& data) override;
  void SetInteractable(bool hasAnimal) override;
  void BindControls() override;
  void UnbindControls() override;

 private:
  bool WalkBelowRun() const;

  ENGINE_FIELDS(AnimationParametersGUIMediator, npcAnimParametersUpdater, walkSpeedSlider, runSpeedSlider)
};

}  // namespace orvane::gralmok
