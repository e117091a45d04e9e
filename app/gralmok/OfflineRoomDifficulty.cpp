/*
 * Holds the engine's type macro for the asset, outside its header.
 */
#include "app/gralmok/OfflineRoomDifficulty.hpp"

namespace gralmok {

ENGINE_TYPE(OfflineRoomDifficulty);

}  // namespace gralmok
