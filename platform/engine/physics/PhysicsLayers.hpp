#pragma once
#include "engine/core/LayerTable.hpp"

namespace engine {

// The physics reads the world's one layer table.
using PhysicsLayers = LayerTable;

}  // namespace engine
