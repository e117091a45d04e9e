#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Dropdown.hpp"

namespace orvane::gralmok {

// Fills the load drop-down with the directory's animal names when the scene starts.
class LoadNpcGUIDropdownContentController : public engine::Component {
 public:
  void OnStart() override;

  engine::Ref<engine::ui::Dropdown> dropdown;

  ENGINE_FIELDS(LoadNpcGUIDropdownContentController, dropdown)
};

}  // namespace orvane::gralmok
