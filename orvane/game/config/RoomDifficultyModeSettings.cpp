#include "orvane/game/config/RoomDifficultyModeSettings.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficultyModeSettings);

}  // namespace orvane::gralmok
