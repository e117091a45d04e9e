/*
 * Holds the engine entries for the Play button component, whose methods are inline.
 */
#include "orvane/game/customization/CustomizationPlayButtonController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomizationPlayButtonController);
ENGINE_TYPE(CustomizationPlayButtonController);

}  // namespace orvane::gralmok
