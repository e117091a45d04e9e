#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// A named attachment point of a character.
enum class HandleType : std::int32_t {
  CastObject = -1,  // the object an action cast, found in the action's context
  None = 0,         // the character's own transform
  Camera = 1,
  Center = 2,
  Head = 3,
  Torso = 4,
  UICanvas = 5,
};
ENGINE_ENUM(HandleType, CastObject, None, Camera, Center, Head, Torso, UICanvas)

}  // namespace orvane::common
