#pragma once
#include "engine/core/Component.hpp"

namespace orvane::common {

// The game's link to its analytics, next to the player data processor. Its
// working comes with the analytics subsystem.
class AnalyticsConnector : public engine::Component {};

}  // namespace orvane::common
