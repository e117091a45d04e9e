#pragma once
#include "engine/core/Component.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/actions/SwitchType.hpp"

namespace orvane::common {

// Base of the commands that switch one kind of component of their target on
// or off. None undoes its switching when it stops: giving an ability back is
// the work of another switch command set the other way.
class SwitchComponentCommand : public Command {
 public:
  SwitchType switchType = SwitchType::Enable;

 protected:
  // A value outside the two directions leaves the component as it is.
  void SwitchComponent(engine::Component* component) const {
    if (!component) return;
    if (switchType == SwitchType::Enable)
      component->SetEnabled(true);
    else if (switchType == SwitchType::Disable)
      component->SetEnabled(false);
  }

  ENGINE_FIELDS_WITH_BASE(SwitchComponentCommand, Command, switchType)
};

}  // namespace orvane::common
