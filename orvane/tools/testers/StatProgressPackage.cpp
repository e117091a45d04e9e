/*
 * Holds only the engine's type macro for the struct.
 */
#include "orvane/tools/testers/StatProgressPackage.hpp"

namespace orvane::tools {

ENGINE_TYPE(StatProgressPackage);

}  // namespace orvane::tools
