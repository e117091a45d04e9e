#include "orvane/game/ui/PanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PanelController);

void PanelController::HidePanel() { GetObject().SetActive(false); }

void PanelController::ShowPanel(std::function<void()> /*onBack*/) { GetObject().SetActive(true); }

}  // namespace orvane::gralmok
