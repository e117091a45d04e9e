/*
 * Turns a kind of room error into a popup type, has the popup manager show that popup, then fills
 * in its text and button actions. Information popups and questions are chosen by separate
 * mappings, so one kind can lead to different popups on the two paths. The close action goes along
 * with the request to show, while the OK and No actions are set on the popup that comes back. The
 * class of that popup is checked before filling, because the type is only a name from a map.
 * Network code reaches all this through an interface handed to a seam.
 */
#include "orvane/game/ui/NetworkErrorPopupController.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/LoadingIndicatorController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkErrorPopupController);
ENGINE_TYPE(NetworkErrorPopupController);

namespace {
// Initialising this constant registers the provider, which is why its value is not read. A
// function is handed over instead of an instance, so setting up the statics does not itself call
// Instance() here.
[[maybe_unused]] const bool kProvided = common::Seam<network::INetworkErrorPopups>::Provide(
    []() -> network::INetworkErrorPopups* { return NetworkErrorPopupController::Instance(); });

using K = network::RoomErrorKind;

// An information popup: OK closes it and runs the action.
void FillInfo(CustomInfoPopup& popup, std::optional<std::string_view> description,
              network::INetworkErrorPopups::Action onOk) {
  // An empty action is not set, so the popup keeps the state that showing it left behind.
  if (onOk) popup.SetOnOkClickedCustomMethod(std::move(onOk));
  popup.FillParameters(description, std::nullopt, true, true);
}
}  // namespace

// Failed connections and failed creations share one popup here; only the log text tells them
// apart. The switch has no default, so a compiler that checks enum switches can point out a kind
// added later, while a value outside the enum falls through to the generic popup.
const std::string& NetworkErrorPopupController::InfoPopupType(const PopupNameMap& map,
                                                              network::RoomErrorKind kind) {
  switch (kind) {
    case K::Disconnected:
      return map.RoomDisconnectedError();
    case K::ConnectionFailed:
    case K::RoomCreationError:
      return map.RoomConnectionError();
    case K::RoomFull:
      return map.RoomFullError();
    case K::RoomDoesNotExist:
      return map.RoomNotExistInfo();
  }
  return map.CustomInfoPopupType();
}

std::string_view NetworkErrorPopupController::InfoLogText(network::RoomErrorKind kind) {
  switch (kind) {
    case K::Disconnected:
      return "ROOM DISCONNECTED ERROR";
    case K::ConnectionFailed:
      return "ROOM CONNECTION ERROR";
    case K::RoomFull:
      return "ROOM FULL ERROR";
    case K::RoomDoesNotExist:
      return "ROOM DOES NOT EXIST";
    case K::RoomCreationError:
      return "RROOM CREATION ERROR";
  }
  return {};
}

// The grouping differs from InfoPopupType: a room that does not exist has an information popup of
// its own, but shares the connection question here.
const std::string& NetworkErrorPopupController::QueryPopupType(const PopupNameMap& map,
                                                               network::RoomErrorKind kind) {
  switch (kind) {
    case K::Disconnected:
      return map.RoomDisconnectedErrorQuery();
    case K::ConnectionFailed:
    case K::RoomDoesNotExist:
      return map.RoomConnectionErrorQuery();
    case K::RoomFull:
      return map.RoomFullErrorQuery();
    case K::RoomCreationError:
      // No question of its own: the room connection error's information popup.
      return map.RoomConnectionError();
  }
  return map.CustomQuery();
}

void NetworkErrorPopupController::ShowNetworkErrorInfoPopup(network::RoomErrorKind kind,
                                                            std::optional<std::string_view> description,
                                                            Action onOk, Action onClose) {
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = InfoPopupType(creator->PopupMap(), kind);
  if (const std::string_view text = InfoLogText(kind); !text.empty())
    logging::Warn("ui", "SPACIAL CASE ERROR POPUP: {}", text);
  // The close action is moved into the manager at this point and must not be used afterwards; onOk
  // is still whole for the filling below.
  GralPopup* shown = creator->ShowGralPopup(type, std::move(onClose));
  if (!shown) return;
  auto* popup = dynamic_cast<CustomInfoPopup*>(shown);
  if (!popup) {
    logging::Error("ui", "Popup {} is no information popup; it is left unfilled", type);
    return;
  }
  FillInfo(*popup, description, std::move(onOk));
}

void NetworkErrorPopupController::ShowNetworkErrorQueryPopup(network::RoomErrorKind kind,
                                                             std::optional<std::string_view> description,
                                                             Action onOk, Action onClose, Action onNo) {
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = QueryPopupType(creator->PopupMap(), kind);
  GralPopup* shown = creator->ShowGralPopup(type, std::move(onClose));
  if (!shown) return;
  // The class of the popup decides how it is filled, not the kind of error, so a changed entry in
  // the map needs no change here as long as it names one of the two classes.
  if (auto* query = dynamic_cast<QueryPopup*>(shown)) {
    if (onOk) query->SetOnOkClickedCustomMethod(std::move(onOk));
    if (onNo) query->SetOnNoClickedCustomMethod(std::move(onNo));
    query->FillParameters(true, true, description, std::nullopt, std::nullopt, true);
    return;
  }
  // A kind whose question is an information popup still answers OK.
  if (auto* info = dynamic_cast<CustomInfoPopup*>(shown)) {
    // An information popup is given an OK action only, so onNo is dropped on this path.
    // RoomCreationError is the kind that leads here.
    FillInfo(*info, description, std::move(onOk));
    return;
  }
  logging::Error("ui", "Popup {} is no query popup; it is left unfilled", type);
}

void NetworkErrorPopupController::ShowNetworkRejoinAfterIAPPopup(Action onYes, Action onClose,
                                                                 Action onNewGame) {
  PopupCreator* creator = PopupCreator::Instance();
  // A dynamic_cast of null gives null, so the single test below covers both a popup that was not
  // shown and one of another class.
  auto* query = dynamic_cast<QueryPopup*>(
      creator->ShowGralPopup(creator->PopupMap().CustomQuery(), std::move(onClose)));
  if (!query) return;
  // Yes uses the query's OK action and New game its No action; the captions passed below only
  // relabel the two buttons.
  if (onYes) query->SetOnOkClickedCustomMethod(std::move(onYes));
  if (onNewGame) query->SetOnNoClickedCustomMethod(std::move(onNewGame));
  query->FillParameters(true, true, "Would you like to connect to the previous game?", "Yes", "New game",
                        true);
}

// This call and the two loading calls only forward, so that callers holding just the interface can
// reach the popup manager and the loading indicator.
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
