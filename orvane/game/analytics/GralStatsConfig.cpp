// Registers the asset class with every program that links this library.
#include "orvane/game/analytics/GralStatsConfig.hpp"

ENGINE_TYPE(::orvane::gralmok::GralStatsConfig);
