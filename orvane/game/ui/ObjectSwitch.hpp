#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/ui/SwitchIndex.hpp"

namespace orvane::gralmok {

// Keeps exactly one object of its list active, chosen by index. Empty
// entries are skipped.
class ObjectSwitch : public engine::Component {
 public:
  int Value() const { return value; }
  // Stored clamped to the list.
  void SetValue(int index);
  // The next object, back to the first after the last.
  void SwitchNext() { SetValue(NextSwitchIndex(value, objects.size())); }

  std::vector<engine::Ref<engine::Object>> objects;
  int value = 0;

  ENGINE_FIELDS(ObjectSwitch, objects, value)
};

}  // namespace orvane::gralmok
