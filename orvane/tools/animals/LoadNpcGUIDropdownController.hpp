#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Dropdown.hpp"

namespace orvane::gralmok {

class NPCWizard;

// Loads the animal chosen in the load drop-down into the wizard.
class LoadNpcGUIDropdownController : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnNpcSelected(int index);

  engine::Ref<engine::ui::Dropdown> dropdown;

 private:
  engine::Ref<NPCWizard> wizard_;

  ENGINE_FIELDS(LoadNpcGUIDropdownController, dropdown)
};

}  // namespace orvane::gralmok
