/*
 * Holds just the ENGINE_TYPE line; the accessors are inline in the header.
 */
#include "orvane/game/progression/AttributesStorage.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(AttributesStorage);

}  // namespace orvane::gralmok
