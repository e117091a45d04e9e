#include "orvane/game/ui/MightGUISpawner.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MightGUISpawner);

}  // namespace orvane::gralmok
