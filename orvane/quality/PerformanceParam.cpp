/*
 * Applies the engine's type macro to both performance parameter types.
 */
#include "orvane/quality/PerformanceParam.hpp"

namespace orvane::quality {

ENGINE_TYPE(PerformanceParam);
ENGINE_TYPE(SpecialPerformanceParams);

}  // namespace orvane::quality
