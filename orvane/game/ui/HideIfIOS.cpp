/*
 * Holds only the type macros; the component overrides no callback.
 */
#include "orvane/game/ui/HideIfIOS.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(HideIfIOS);
ENGINE_TYPE(HideIfIOS);

}  // namespace orvane::gralmok
