/*
 * Looks up the sound component of the target character and leaves the switching to the base class.
 */
#pragma once
#include "orvane/common/actions/SwitchComponentCommand.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"

namespace orvane::common {

// Switches the target character's own sounds (roaming, footsteps, splashes).
class CharacterSoundsSwitchCommand : public SwitchComponentCommand {
 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    // The params need no null check, as Command::Execute returns on null before it calls this
    // hook.
    CharacterCache* target = params->TargetCache();
    if (!target) return;
    SwitchComponent(target->GetCachedComponent<CharacterSounds>());
  }

  ENGINE_FIELDS_WITH_BASE(CharacterSoundsSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::common
