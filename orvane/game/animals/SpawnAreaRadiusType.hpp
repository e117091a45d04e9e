/*
 * Selects which radius of an area is meant; IsPlayerNear asks for SpawnArea.
 */
#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

enum class SpawnAreaRadiusType : int { SpawnArea = 0, Extended = 1 };
ENGINE_ENUM(SpawnAreaRadiusType, SpawnArea, Extended)

}  // namespace orvane::gralmok
