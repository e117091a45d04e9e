/*
 * The macros at namespace scope do the registering; the empty function gives callers a symbol to
 * refer to.
 */
#include "engine/anim/AnimationComponents.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"

namespace engine {

ENGINE_COMPONENT(Animator);
ENGINE_COMPONENT(AnimationPlayer);

void RegisterAnimationComponents() {}

}  // namespace engine
