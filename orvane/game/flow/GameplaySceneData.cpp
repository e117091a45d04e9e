/*
 * Registers the list entry type; its fields stand in the header.
 */
#include "orvane/game/flow/GameplaySceneData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GameplaySceneData);

}  // namespace orvane::gralmok
