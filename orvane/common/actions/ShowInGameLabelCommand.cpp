/*
 * Holds only the ENGINE_TYPE line; showing the label is inline in the header.
 */
#include "orvane/common/actions/ShowInGameLabelCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(ShowInGameLabelCommand);

}  // namespace orvane::common
