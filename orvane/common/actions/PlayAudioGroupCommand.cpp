/*
 * Rolls the chance, has the SoundManager pick and play a clip of the group, and keeps that clip so
 * that Duration can report its length.
 */
#include "orvane/common/actions/PlayAudioGroupCommand.hpp"

#include "engine/core/World.hpp"
#include "orvane/common/actions/SoundChance.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"

namespace orvane::common {

ENGINE_COMPONENT(PlayAudioGroupCommand);
ENGINE_TYPE(PlayAudioGroupCommand);

void PlayAudioGroupCommand::OnExecute(const ActionParamsPtr& params) {
  CharacterCache* target = params->TargetCache();
  CharacterSounds* voice = target ? target->GetCachedComponent<CharacterSounds>() : nullptr;
  if (!voice) return;
  audioSource_ = voice->characterAudioSource;
  // A lost roll leaves playedClip_ as it was, so after a reset Duration still gives 0.
  if (!SoundPlaysFor(GetWorld().GetRandom().Value(), chance)) return;
  playedClip_ =
      SoundManager::Instance()->PlayGroup(audioGroup.Get(), audioSource_.Get(), AudioType::SOUND, -1.0f);
}

}  // namespace orvane::common
