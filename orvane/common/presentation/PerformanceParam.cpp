/*
 * Registers the two records of parameter bounds with the engine.
 */
#include "orvane/common/presentation/PerformanceParam.hpp"

namespace orvane::quality {

ENGINE_TYPE(PerformanceParam);
ENGINE_TYPE(SpecialPerformanceParams);

}  // namespace orvane::quality
