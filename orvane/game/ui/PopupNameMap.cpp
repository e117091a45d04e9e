/*
 * Holds the ENGINE_TYPE line for PopupNameMap, apart from the header.
 */
#include "orvane/game/ui/PopupNameMap.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PopupNameMap);

}  // namespace orvane::gralmok
