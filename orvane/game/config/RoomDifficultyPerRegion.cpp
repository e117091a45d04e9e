#include "orvane/game/config/RoomDifficultyPerRegion.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficultyPerRegion);

}  // namespace orvane::gralmok
