/*
 * Applies the engine's type macro to the animation event and clip.
 */
#include "engine/anim/AnimationClip.hpp"

namespace engine {

ENGINE_TYPE(AnimationEvent);
ENGINE_TYPE(AnimationClip);

}  // namespace engine
