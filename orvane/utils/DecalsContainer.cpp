/*
 * Registers the asset type; its data and accessors are in the header.
 */
#include "orvane/utils/DecalsContainer.hpp"

namespace orvane::utils {

ENGINE_TYPE(DecalsContainer);

}  // namespace orvane::utils
