/*
 * Carries sound settings both ways between the current animal and the panel's controls. Filling
 * writes the data into two sliders and three text inputs; a change in a control comes back through
 * its handler and goes to the updater, which does the actual change. The handlers pass nothing on
 * while isRefreshing is set, so values written by a refresh are not taken for edits. Every control
 * reference may be unset, and is then skipped.
 */
#include "orvane/tools/animals/SoundParametersGUIMediator.hpp"

#include <optional>

#include "engine/core/ComponentType.hpp"
#include "engine/data/DeviceCulture.hpp"
#include "orvane/tools/animals/FirstSkillSound.hpp"
#include "text/NumberText.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SoundParametersGUIMediator);
ENGINE_TYPE(SoundParametersGUIMediator);

namespace {

std::string ShowNumber(float value) { return engine::DeviceCulture::Current().numbers.FormatGeneral(value); }

// The number in the device's culture; none for text that does not read as one.
std::optional<float> ReadNumber(std::string text) {
  // With a comma as separator, "2,5" becomes "2.5", the form the parser is given. Only the first
  // separator is replaced, and text without one goes to the parser as it is. The text is taken by
  // value because it is edited here.
  const std::string& separator = engine::DeviceCulture::Current().numbers.decimalSeparator;
  if (separator != ".")
    if (const std::size_t at = text.find(separator); at != std::string::npos)
      text.replace(at, separator.size(), ".");
  return text::NumberText::ParseFloat(text);
}

}  // namespace

// Numbers are written with the same culture that ReadNumber reads, so a shown value can be read
// back. The two interval inputs show the roam playback rates as stored, with no conversion.
void SoundParametersGUIMediator::Fill(const GralSpecificNPCData& data) {
  const common::CharacterSoundProperties& p = data.SoundProperties();
  if (auto* s = volumeSlider.Get()) s->SetValue(p.Volume);
  if (auto* f = spreadDistanceInput.Get()) f->SetText(ShowNumber(p.SpreadDistance));
  if (auto* f = minSoundPlaybackIntervalInput.Get()) f->SetText(ShowNumber(p.MinRoamPlaybackRate));
  if (auto* f = maxSoundPlaybackIntervalInput.Get()) f->SetText(ShowNumber(p.MaxRoamPlaybackRate));
  // An animal whose first skill plays no sound leaves the slider as it was.
  if (auto* s = gralSoundProbabilitySlider.Get())
    if (const std::optional<float> chance = FirstSkillSound::Chance(data)) s->SetValue(*chance);
}

void SoundParametersGUIMediator::SetInteractable(bool hasAnimal) {
  if (auto* s = volumeSlider.Get()) s->interactable = hasAnimal;
  if (auto* s = gralSoundProbabilitySlider.Get()) s->interactable = hasAnimal;
  for (engine::ui::InputField* f :
       {spreadDistanceInput.Get(), minSoundPlaybackIntervalInput.Get(), maxSoundPlaybackIntervalInput.Get()})
    if (f) f->interactable = hasAnimal;
}

// Each handler is registered with this panel as its owner, which is the key UnbindControls removes
// it by. A control added here needs its removal there as well.
void SoundParametersGUIMediator::BindControls() {
  if (auto* s = volumeSlider.Get()) s->onValueChanged.Add(this, &SoundParametersGUIMediator::OnVolumeChanged);
  if (auto* s = gralSoundProbabilitySlider.Get())
    s->onValueChanged.Add(this, &SoundParametersGUIMediator::OnGralSoundProbabilityChanged);
  if (auto* f = spreadDistanceInput.Get())
    f->onValueChanged.Add(this, &SoundParametersGUIMediator::OnSpreadDistanceChanged);
  if (auto* f = minSoundPlaybackIntervalInput.Get())
    f->onValueChanged.Add(this, &SoundParametersGUIMediator::OnMinSoundPlaybackIntervalChanged);
  if (auto* f = maxSoundPlaybackIntervalInput.Get())
    f->onValueChanged.Add(this, &SoundParametersGUIMediator::OnMaxSoundPlaybackIntervalChanged);
}

void SoundParametersGUIMediator::UnbindControls() {
  for (engine::ui::Slider* s : {volumeSlider.Get(), gralSoundProbabilitySlider.Get()})
    if (s) s->onValueChanged.RemoveOwner(this);
  for (engine::ui::InputField* f :
       {spreadDistanceInput.Get(), minSoundPlaybackIntervalInput.Get(), maxSoundPlaybackIntervalInput.Get()})
    if (f) f->onValueChanged.RemoveOwner(this);
}

// Shared by the three text inputs; the setter is a member pointer that picks which number of the
// updater changes. Text that does not read as a number, such as a lone "-", leaves the last passed
// value standing.
template <class Setter>
void SoundParametersGUIMediator::PassNumber(const std::string& text, Setter setter) {
  NPCSoundParametersUpdater* updater = npcSoundParametersUpdater.Get();
  if (!updater || isRefreshing) return;
  if (const std::optional<float> number = ReadNumber(text)) (updater->*setter)(*number);
}

void SoundParametersGUIMediator::OnVolumeChanged(float value) {
  if (auto* u = npcSoundParametersUpdater.Get(); u && !isRefreshing) u->SetVolume(value);
}

void SoundParametersGUIMediator::OnSpreadDistanceChanged(const std::string& text) {
  PassNumber(text, &NPCSoundParametersUpdater::SetSpreadDistance);
}

void SoundParametersGUIMediator::OnMinSoundPlaybackIntervalChanged(const std::string& text) {
  PassNumber(text, &NPCSoundParametersUpdater::SetMinSoundPlaybackInterval);
}

void SoundParametersGUIMediator::OnMaxSoundPlaybackIntervalChanged(const std::string& text) {
  PassNumber(text, &NPCSoundParametersUpdater::SetMaxSoundPlaybackInterval);
}

// Slider values arrive as numbers already, so this and the volume handler skip the text reading
// but keep the same two guards.
void SoundParametersGUIMediator::OnGralSoundProbabilityChanged(float value) {
  if (auto* u = npcSoundParametersUpdater.Get(); u && !isRefreshing) u->SetGralSoundProbability(value);
}

}  // namespace orvane::gralmok
