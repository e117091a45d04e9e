/*
 * Links two sliders with the updater of the animation thresholds. Fill carries the thresholds into
 * the sliders, and the change handlers carry slider values back to the updater. The handlers pass
 * nothing on while isRefreshing is set, which keeps a refresh from being taken for a developer's
 * change.
 */
#include "orvane/tools/animals/AnimationParametersGUIMediator.hpp"

#include <cmath>

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AnimationParametersGUIMediator);
ENGINE_TYPE(AnimationParametersGUIMediator);

void AnimationParametersGUIMediator::Fill(const GralSpecificNPCData& data) {
  const common::CharacterAnimationThresholds& t = data.AnimationThresholds();
  // A threshold of 4 shows as 2, and the handler squares it back to 4. Both directions must change
  // together.
  if (auto* s = walkSpeedSlider.Get()) s->SetValue(std::sqrt(t.WalkSlowThreshold));
  if (auto* s = runSpeedSlider.Get()) s->SetValue(std::sqrt(t.RunThreshold));
}

void AnimationParametersGUIMediator::SetInteractable(bool hasAnimal) {
  if (auto* s = walkSpeedSlider.Get()) s->interactable = hasAnimal;
  if (auto* s = runSpeedSlider.Get()) s->interactable = hasAnimal;
}

void AnimationParametersGUIMediator::BindControls() {
  if (auto* s = walkSpeedSlider.Get())
    s->onValueChanged.Add(this, &AnimationParametersGUIMediator::OnWalkSpeedChanged);
  if (auto* s = runSpeedSlider.Get())
    s->onValueChanged.Add(this, &AnimationParametersGUIMediator::OnRunSpeedChanged);
}

void AnimationParametersGUIMediator::UnbindControls() {
  // Removal by owner needs no stored callback ids.
  for (engine::ui::Slider* s : {walkSpeedSlider.Get(), runSpeedSlider.Get()})
    if (s) s->onValueChanged.RemoveOwner(this);
}

bool AnimationParametersGUIMediator::WalkBelowRun() const {
  const engine::ui::Slider* walk = walkSpeedSlider.Get();
  const engine::ui::Slider* run = runSpeedSlider.Get();
  // Equal values do not pass, nor does a missing slider, so neither handler works with only one
  // slider linked.
  return walk && run && walk->Value() < run->Value();
}

void AnimationParametersGUIMediator::OnWalkSpeedChanged(float value) {
  auto* u = npcAnimParametersUpdater.Get();
  if (u && !isRefreshing && WalkBelowRun()) u->SetWalkSpeed(value * value);
}

void AnimationParametersGUIMediator::OnRunSpeedChanged(float value) {
  auto* u = npcAnimParametersUpdater.Get();
  if (u && !isRefreshing && WalkBelowRun()) u->SetRunSpeed(value * value);
}

}  // namespace orvane::gralmok
