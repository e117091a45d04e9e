#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::common {

// What a sound is, for switching a whole kind off.
enum class AudioType { SOUND = 0, MUSIC = 1 };
ENGINE_ENUM(AudioType, SOUND, MUSIC)

}  // namespace orvane::common
