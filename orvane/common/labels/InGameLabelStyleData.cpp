/*
 * Holds the type definition of the label style record, outside its header.
 */
#include "orvane/common/labels/InGameLabelStyleData.hpp"

namespace orvane::common {

ENGINE_TYPE(InGameLabelStyleData);

}  // namespace orvane::common
