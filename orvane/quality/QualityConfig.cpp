/*
 * Applies the engine's type macro to QualityConfig and holds no logic.
 */
#include "orvane/quality/QualityConfig.hpp"

namespace orvane::quality {

ENGINE_TYPE(QualityConfig);

}  // namespace orvane::quality
