#pragma once
#include <optional>

#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

// The chance that an animal's first skill plays its sound: the chance of the
// sound command on the action the skill casts. It lives on the shared action
// template, so a change holds for every animal using that action.
struct FirstSkillSound {
  // None when the first skill's action plays no sound.
  static std::optional<float> Chance(const GralSpecificNPCData& data);
  // False when there is no such sound.
  static bool SetChance(const GralSpecificNPCData& data, float chance);
};

}  // namespace orvane::gralmok
