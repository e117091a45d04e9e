/*
 * Asks the player to confirm when the quit button is clicked, then either leaves the room or
 * closes the question. While enabled, the component has Back hooked to the button, and Back opens
 * the popup through ShowQuitQuery. The answer comes back only through the two callbacks set there,
 * which run after any action the popup already carried and lead to OnQuitConfirmed or
 * OnQuitCancelled.
 */
#include "orvane/game/ui/BackButtonController.hpp"

#include <functional>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(BackButtonController);
ENGINE_TYPE(BackButtonController);

namespace {
// Runs `previous` (the query's own action, when it has one) and then `next`.
std::function<void()> Then(std::function<void()> previous, std::function<void()> next) {
  // The closure owns both functions, so it can outlive this call. An empty `previous` is skipped
  // because calling an empty std::function throws; `next` is called unchecked and must not be
  // empty.
  return [previous = std::move(previous), next = std::move(next)] {
    if (previous) previous();
    next();
  };
}
}  // namespace

void BackButtonController::OnEnable() {
  if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, &BackButtonController::Back);
}

void BackButtonController::OnDisable() {
  if (engine::ui::Button* b = button.Get()) b->onClick.RemoveOwner(this);
}

void BackButtonController::Back() { ShowQuitQuery(); }

QueryPopup* BackButtonController::ShowQuitQuery() {
  PopupCreator* popups = PopupCreator::Instance();
  auto* query = dynamic_cast<QueryPopup*>(popups->ShowGralPopup(popups->PopupMap().CustomQuery()));
  if (!query) {
    logging::Warn("flow", "BackButtonController: no query popup to ask whether to quit");
    return nullptr;
  }
  // The English rows read "Are you sure you want to quit?", "YES" and "NO".
  using common::LocalizationController;
  query->FillParameters(true, true, LocalizationController::GetLocalizedString("Quit question"),
                        LocalizationController::GetLocalizedString("Quit yes"),
                        LocalizationController::GetLocalizedString("Quit no"), true);
  // The popup may still be up when this controller is gone, so the callbacks hold a Ref and
  // resolve it at the click; if it yields null, only the query's own action runs.
  const engine::Ref<BackButtonController> self(this);
  query->SetOnNoClickedCustomMethod(Then(query->OnNoClickedCustomMethod(), [self] {
    if (BackButtonController* back = self.Get()) back->OnQuitCancelled();
  }));
  query->SetOnOkClickedCustomMethod(Then(query->OnOkClickedCustomMethod(), [self] {
    if (BackButtonController* back = self.Get()) back->OnQuitConfirmed();
  }));
  return query;
}

void BackButtonController::OnQuitConfirmed() {
  // The loading screen is requested before the leave starts, so the room is left behind it.
  GlobalFlowController::Instance()->ShowSplashScreen(true);
  network::NetworkFacade::LeaveRoom();
}

void BackButtonController::OnQuitCancelled() {
  PopupCreator* popups = PopupCreator::Instance();
  // Must name the same map entry that ShowQuitQuery opened, or the question would stay on screen.
  popups->HideGralPopup(popups->PopupMap().CustomQuery());
}

}  // namespace orvane::gralmok
