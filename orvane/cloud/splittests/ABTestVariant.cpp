/*
 * Registers the variant's type; its document layout is defined beside ABtest's.
 */
#include "orvane/cloud/splittests/ABTestVariant.hpp"

namespace orvane::cloud {

ENGINE_TYPE(ABTestVariant);

}  // namespace orvane::cloud
