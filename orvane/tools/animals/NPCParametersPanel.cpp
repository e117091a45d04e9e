/*
 * Runs the shared cycle of the parameter panels: subscribe and bind when enabled, fill and refresh
 * on each announcement, and undo both bindings when disabled. Derived panels supply the controls
 * through the virtual methods.
 */
#include "orvane/tools/animals/NPCParametersPanel.hpp"

#include "orvane/game/animals/CurrentNPCDataHolder.hpp"

namespace orvane::gralmok {

void NPCParametersPanel::OnEnable() {
  CurrentNPCDataHolder::Instance()->OnNpcDataChanged.Add(this, &NPCParametersPanel::OnCurrentNpcDataChanged);
  BindControls();
  RefreshInteractable();
}

void NPCParametersPanel::OnDisable() {
  if (CurrentNPCDataHolder::hasInstance())
    CurrentNPCDataHolder::Instance()->OnNpcDataChanged.RemoveOwner(this);
  UnbindControls();
}

void NPCParametersPanel::OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>& data) {
  if (data) {
    // Must be set before Fill, whose writes to the controls may call the change handlers.
    isRefreshing = true;
    Fill(*data);
    isRefreshing = false;
  }
  // Also runs for null data, which disables the controls but leaves the last values in them.
  RefreshInteractable();
}

void NPCParametersPanel::RefreshInteractable() { SetInteractable(HasCurrentAnimal()); }

bool NPCParametersPanel::HasCurrentAnimal() {
  return CurrentNPCDataHolder::hasInstance() && CurrentNPCDataHolder::Instance()->NpcData() != nullptr;
}

}  // namespace orvane::gralmok
