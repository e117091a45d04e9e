#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::common {

// How loud and how far a character is heard, and the pauses between its calls.
struct CharacterSoundProperties {
  float Volume = 1.0f;
  float SpreadDistance = 30.0f;
  float MinRoamPlaybackRate = 10.0f;  // seconds
  float MaxRoamPlaybackRate = 20.0f;

  ENGINE_FIELDS(CharacterSoundProperties, Volume, SpreadDistance, MinRoamPlaybackRate, MaxRoamPlaybackRate)
};

}  // namespace orvane::common
