/*
 * Stores the clamped index first, then sets each object active or inactive by comparing its
 * position with that stored value.
 */
#include "orvane/game/ui/ObjectSwitch.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ObjectSwitch);
ENGINE_TYPE(ObjectSwitch);

void ObjectSwitch::SetValue(int index) {
  value = ClampSwitchIndex(index, objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (engine::Object* o = objects[i].Get()) o->SetActive(static_cast<int>(i) == value);
}

}  // namespace orvane::gralmok
