/*
 * Registers the asset type that holds the quality levels.
 */
#include "orvane/common/presentation/QualityConfig.hpp"

namespace orvane::quality {

ENGINE_TYPE(QualityConfig);

}  // namespace orvane::quality
