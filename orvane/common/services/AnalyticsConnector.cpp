/*
 * Registers the component type, whose class adds no members itself.
 */
#include "orvane/common/services/AnalyticsConnector.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::common {

ENGINE_COMPONENT(AnalyticsConnector);

}  // namespace orvane::common
