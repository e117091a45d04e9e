/*
 * Shows and hides a panel by switching its own object, and reports showings to the log.
 */
#include "orvane/game/ui/PanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PanelController);
ENGINE_TYPE(PanelController);

void PanelController::HidePanel() { GetObject().SetActive(false); }

void PanelController::ShowPanel(std::function<void()> /*onBack*/) { GetObject().SetActive(true); }

// This does not show anything itself. A caller must heed the answer before using the panel, since
// false means the pointer is null.
bool PanelController::AnnounceShowing(const PanelController* panel, std::string_view popup) {
  if (!panel) {
    logging::Error("ui", "{}: a panel to show is missing", popup);
    return false;
  }
  logging::Info("ui", "Showing {} PopupContent", panel->GetObject().Name());
  return true;
}

}  // namespace orvane::gralmok
