/*
 * Turns a choice in the drop-down into a load by the wizard. The wizard is looked up once on
 * creation, while the selection handler is attached and detached as the component is enabled and
 * disabled.
 */
#include "orvane/tools/animals/LoadNpcGUIDropdownController.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoadNpcGUIDropdownController);
ENGINE_TYPE(LoadNpcGUIDropdownController);

void LoadNpcGUIDropdownController::OnCreate() {
  wizard_ = engine::Ref<NPCWizard>(engine::FindFirst<NPCWizard>(true));
}

void LoadNpcGUIDropdownController::OnEnable() {
  if (engine::ui::Dropdown* list = dropdown.Get())
    list->onValueChanged.Add(this, &LoadNpcGUIDropdownController::OnNpcSelected);
}

void LoadNpcGUIDropdownController::OnDisable() {
  if (engine::ui::Dropdown* list = dropdown.Get()) list->onValueChanged.RemoveOwner(this);
}

// The option's text, not its index, is what the wizard gets, so the options must read exactly as
// the names it loads by. Without a drop-down or a wizard the choice is dropped.
void LoadNpcGUIDropdownController::OnNpcSelected(int index) {
  const engine::ui::Dropdown* list = dropdown.Get();
  NPCWizard* wizard = wizard_.Get();
  if (list && wizard) wizard->LoadNpc(std::string(list->OptionText(index)));
}

}  // namespace orvane::gralmok
