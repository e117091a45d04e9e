#include "orvane/game/ui/NetworkErrorPopupController.hpp"

#include "log/Log.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/LoadingIndicatorController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "orvane/network/connection/Seam.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkErrorPopupController);

namespace {
[[maybe_unused]] const bool kProvided = network::Seam<network::INetworkErrorPopups>::Provide(
    []() -> network::INetworkErrorPopups* { return NetworkErrorPopupController::Instance(); });

std::optional<std::string_view> Given(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return text;
}
}  // namespace

const std::string& NetworkErrorPopupController::QueryPopupType(const PopupNameMap& map,
                                                               network::NetworkErrorType kind) {
  using K = network::NetworkErrorType;
  switch (kind) {
    case K::Disconnected:
      return map.RoomDisconnectedErrorQuery();
    case K::RoomFull:
      return map.RoomFullErrorQuery();
    case K::ConnectionFailed:
    case K::RoomDoesNotExist:
    case K::RoomCreationError:
      return map.RoomConnectionErrorQuery();
  }
  return map.CustomQuery();
}

std::string_view NetworkErrorPopupController::InfoText(network::NetworkErrorType kind) {
  using K = network::NetworkErrorType;
  switch (kind) {
    case K::Disconnected:
      return "You were disconnected from the game.";
    case K::ConnectionFailed:
      return "Could not connect to the game. Check your connection and try again.";
    case K::RoomFull:
      return "The game is full.";
    case K::RoomDoesNotExist:
      return "The game you were in has ended.";
    case K::RoomCreationError:
      return "Could not create a game. Try again.";
  }
  return "Something went wrong with the connection.";
}

void NetworkErrorPopupController::ShowNetworkErrorInfoPopup(network::NetworkErrorType kind,
                                                            std::string_view message, Action onConfirm,
                                                            Action onClose) {
  PopupCreator* creator = PopupCreator::Instance();
  auto* popup = dynamic_cast<CustomInfoPopup*>(
      creator->ShowGralPopup(creator->PopupMap().CustomInfoPopupType(), std::move(onClose)));
  if (!popup) {
    logging::Error("ui", "No information popup for network error {}", engine::EnumName(kind));
    return;
  }
  popup->FillParameters(message.empty() ? InfoText(kind) : message, std::nullopt, true, true);
  popup->SetOnOkClickedCustomMethod(std::move(onConfirm));
}

void NetworkErrorPopupController::ShowNetworkErrorQueryPopup(network::NetworkErrorType kind,
                                                             std::string_view message, Action onConfirm,
                                                             Action onClose, Action onDecline) {
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = QueryPopupType(creator->PopupMap(), kind);
  auto* popup = dynamic_cast<QueryPopup*>(creator->GetPopupWithType(type));
  if (!popup) {
    logging::Error("ui", "Popup {} is no query popup", type);
    return;
  }
  creator->ShowGralPopup(type, std::move(onClose));
  if (onConfirm) popup->SetOnOkClickedCustomMethod(std::move(onConfirm));
  if (onDecline) popup->SetOnNoClickedCustomMethod(std::move(onDecline));
  popup->FillParameters(true, true, Given(message), std::nullopt, std::nullopt, true);
}

void NetworkErrorPopupController::HideAllPopups(bool alsoLoading, bool alsoShop) {
  PopupCreator::Instance()->HideAllPopups(alsoLoading, alsoShop);
}
void NetworkErrorPopupController::ShowSimpleLoading() {
  LoadingIndicatorController::Instance()->ShowSimpleLoading("");
}
void NetworkErrorPopupController::HideSimpleLoading() {
  LoadingIndicatorController::Instance()->HideSimpleLoading();
}

}  // namespace orvane::gralmok
