#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff, the one that
// is on cannot be clicked off.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  Toggle* ActiveToggle() const;
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  void SetAllTogglesOff();

  void Register(Toggle& t);
  void Unregister(Toggle& t);
  // A member was switched on: the others go off.
  void NotifyOn(Toggle& t);

  ENGINE_FIELDS(ToggleGroup, allowSwitchOff)

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
