#include "orvane/game/ui/HideIfIOS.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(HideIfIOS);

}  // namespace orvane::gralmok
