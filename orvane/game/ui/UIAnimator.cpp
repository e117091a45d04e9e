#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(UIAnimator);

}  // namespace orvane::gralmok
