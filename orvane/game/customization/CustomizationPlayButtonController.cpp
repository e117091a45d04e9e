#include "orvane/game/customization/CustomizationPlayButtonController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomizationPlayButtonController);

}  // namespace orvane::gralmok
