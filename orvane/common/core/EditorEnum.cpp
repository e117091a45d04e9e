/*
 * Registers EditorEnum with the engine through the ENGINE_TYPE macro.
 */
#include "orvane/common/core/EditorEnum.hpp"

namespace orvane::common {

ENGINE_TYPE(EditorEnum);

}  // namespace orvane::common
