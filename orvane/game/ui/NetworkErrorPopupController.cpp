#include "orvane/game/ui/NetworkErrorPopupController.hpp"

#include "log/Log.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/network/connection/Seam.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkErrorPopupController);

namespace {
[[maybe_unused]] const bool kProvided = network::Seam<network::INetworkErrorPopups>::Provide(
    []() -> network::INetworkErrorPopups* { return NetworkErrorPopupController::Instance(); });
}

void NetworkErrorPopupController::Show(Popup popup) {
  PopupCreator::Instance()->HideSimpleLoading();
  logging::Info("ui", "Network error popup {} ({})", static_cast<int>(popup.kind),
                popup.query ? "query" : "info");
  shown_ = std::move(popup);
  ++shownCount_;
}

void NetworkErrorPopupController::ShowNetworkErrorInfoPopup(network::NetworkErrorType kind,
                                                            std::string_view message, Action onConfirm,
                                                            Action onClose) {
  Show({kind, false, std::string(message), std::move(onConfirm), std::move(onClose), nullptr});
}

void NetworkErrorPopupController::ShowNetworkErrorQueryPopup(network::NetworkErrorType kind,
                                                             std::string_view message, Action onConfirm,
                                                             Action onClose, Action onDecline) {
  Show({kind, true, std::string(message), std::move(onConfirm), std::move(onClose), std::move(onDecline)});
}

void NetworkErrorPopupController::HideAllPopups(bool alsoLoading, bool alsoShop) {
  PopupCreator::Instance()->HideAllPopups(alsoLoading, alsoShop);
}
void NetworkErrorPopupController::ShowSimpleLoading() { PopupCreator::Instance()->ShowSimpleLoading(); }
void NetworkErrorPopupController::HideSimpleLoading() { PopupCreator::Instance()->HideSimpleLoading(); }

void NetworkErrorPopupController::Press(Action Popup::*button) {
  if (!shown_) return;
  Action action = std::move((*shown_).*button);
  Action onClose = std::move(shown_->onClose);
  shown_.reset();
  if (onClose) onClose();
  if (action) action();
}

void NetworkErrorPopupController::Confirm() { Press(&Popup::onConfirm); }
void NetworkErrorPopupController::Decline() { Press(&Popup::onDecline); }

}  // namespace orvane::gralmok
