#include "orvane/game/progression/PlayerDataHolder.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerDataHolder);

}  // namespace orvane::gralmok
