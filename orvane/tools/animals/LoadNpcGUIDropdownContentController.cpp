/*
 * Replaces the drop-down's options with the names in the animal directory, which come in the order
 * of its map; without a drop-down it does nothing.
 */
#include "orvane/tools/animals/LoadNpcGUIDropdownContentController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoadNpcGUIDropdownContentController);
ENGINE_TYPE(LoadNpcGUIDropdownContentController);

void LoadNpcGUIDropdownContentController::OnStart() {
  engine::ui::Dropdown* list = dropdown.Get();
  if (!list) return;
  // Options set beforehand would otherwise stay in front of the directory's names.
  list->ClearOptions();
  list->AddOptions(NPCDatabaseBrowser::Instance()->GetNpcNames());
}

}  // namespace orvane::gralmok
