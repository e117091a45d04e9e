/*
 * Destroys the whole object it sits on at creation, not just this component.
 */
#include "orvane/game/ui/VersionDisplay.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(VersionDisplay);
ENGINE_TYPE(VersionDisplay);

void VersionDisplay::OnCreate() { engine::Destroy(&GetObject()); }

}  // namespace orvane::gralmok
