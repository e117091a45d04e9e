/*
 * Holds only the type entry of the base controller, whose handlers are inline.
 */
#include "orvane/common/input/InputController.hpp"

namespace orvane::common {

ENGINE_TYPE(InputController);

}  // namespace orvane::common
