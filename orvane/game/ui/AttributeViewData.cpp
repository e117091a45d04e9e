#include "orvane/game/ui/AttributeViewData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(AttributeViewData);

}  // namespace orvane::gralmok
