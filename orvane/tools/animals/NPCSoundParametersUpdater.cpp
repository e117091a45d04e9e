/*
 * Applies sound settings to the current animal by two routes. Volume, distance and intervals go
 * through ChangeSounds, which stores an altered copy of the sound properties, while the
 * probability goes to the first skill's sound and leaves those properties alone.
 */
#include "orvane/tools/animals/NPCSoundParametersUpdater.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/tools/animals/FirstSkillSound.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCSoundParametersUpdater);
ENGINE_TYPE(NPCSoundParametersUpdater);

// Only the field set by the change differs in the stored record; without a current animal nothing
// is stored.
template <class Change>
void NPCSoundParametersUpdater::ChangeSounds(Change change) {
  GralSpecificNPCData* data = Current();
  if (!data) return;
  common::CharacterSoundProperties p = data->SoundProperties();
  change(p);
  data->SetSoundProperties(p);
}

void NPCSoundParametersUpdater::SetVolume(float volume) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.Volume = volume; });
}

void NPCSoundParametersUpdater::SetSpreadDistance(float distance) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.SpreadDistance = distance; });
}

// The value is an interval in seconds, although the field it goes into is called a rate: a larger
// number means a longer wait.
void NPCSoundParametersUpdater::SetMinSoundPlaybackInterval(float seconds) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.MinRoamPlaybackRate = seconds; });
}

void NPCSoundParametersUpdater::SetMaxSoundPlaybackInterval(float seconds) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.MaxRoamPlaybackRate = seconds; });
}

bool NPCSoundParametersUpdater::SetGralSoundProbability(float probability) {
  GralSpecificNPCData* data = Current();
  // Current has already logged the missing animal, so this path adds no message.
  if (!data) return false;
  if (!FirstSkillSound::SetChance(*data, probability)) {
    logging::Warn("npc-updaters", "\"{}\" has no first skill whose action plays a sound",
                  data->DisplayName());
    return false;
  }
  return true;
}

}  // namespace orvane::gralmok
