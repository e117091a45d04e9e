/*
 * Looks a style up by scanning the list in order; the returned pointer aims into labelStyles, so
 * changing that vector can leave it dangling.
 */
#include "orvane/common/labels/InGameLabelStyles.hpp"

namespace orvane::common {

ENGINE_TYPE(InGameLabelStyles);

const InGameLabelStyleData* InGameLabelStyles::GetStyle(InGameLabelType type) const {
  for (const InGameLabelStyleData& style : labelStyles)
    if (style.Type == type) return &style;
  return nullptr;
}

}  // namespace orvane::common
