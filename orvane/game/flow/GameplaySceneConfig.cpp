/*
 * Registers the sub-scene list asset; its class is complete in the header.
 */
#include "orvane/game/flow/GameplaySceneConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GameplaySceneConfig);

}  // namespace orvane::gralmok
