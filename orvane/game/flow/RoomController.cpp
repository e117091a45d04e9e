/*
 * Turns the end of a room into a HandleLeaveGameplay call with a quit reason. A failed cloud save
 * is stored and makes the room be left; the LeftRoom notification then brings control to
 * OnLeftRoom, which combines the stored error with the purchase state and the leave reason as they
 * stand at that moment.
 */
#include "orvane/game/flow/RoomController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RoomController);
ENGINE_TYPE(RoomController);

namespace {
constexpr const char* kRoomTag = "flow";

bool PurchaseInProgressLogged() {
  const bool active = GralIAPMediator::hasInstance() && GralIAPMediator::Instance()->IsIAPProcessing();
  logging::Info(kRoomTag, "isIAPActive: {}", active);
  return active;
}
}  // namespace

void RoomController::OnEnable() {
  network::NetworkCallbacks::Instance()->LeftRoom.Add(this, &RoomController::OnLeftRoom);
  // With a listener in its override the handler leaves failed saves to it
  // instead of opening the error-handling scene.
  GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
  handler->saveErrorOverride.Add(this, &RoomController::OnCloudError);
  errorHandler_ = handler;
}

// The handler is reached through the Ref kept by OnEnable, so the override is removed from the
// same object it was added to.
void RoomController::OnDisable() {
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->LeftRoom.RemoveOwner(this);
  if (GralCloudErrorHandler* handler = errorHandler_.Get()) handler->saveErrorOverride.RemoveOwner(this);
  errorHandler_ = nullptr;
}

// A purchase outranks a cloud error, and both outrank the leave reason: (true, true, Error) gives
// IAP, (false, true, FocusLost) gives CloudError, and (false, false, FocusLost) gives FocusLost.
QuitReason RoomController::ReasonFor(bool purchaseInProgress, bool cloudErrorPending,
                                     network::LeaveRoomReason leaveReason) {
  if (purchaseInProgress) return QuitReason::IAP;
  if (cloudErrorPending) return QuitReason::CloudError;
  switch (leaveReason) {
    case network::LeaveRoomReason::Error:
      return QuitReason::NetworkError;
    case network::LeaveRoomReason::FocusLost:
      return QuitReason::FocusLost;
    case network::LeaveRoomReason::Intentional:
      break;
  }
  // Intentional ends here, as would a value the switch does not name.
  return QuitReason::QuitButton;
}

void RoomController::OnCloudError(const cloud::CloudResult& result) {
  // Stored before the room is left, so OnLeftRoom finds the error even if the notification arrives
  // during LeaveRoom.
  if (!pendingCloudError) pendingCloudError = result;
  network::NetworkFacade::LeaveRoom();
}

void RoomController::OnLeftRoom() {
  const network::LeaveRoomReason leaveReason = network::NetworkFacade::GetLeaveRoomReason();
  logging::Info(kRoomTag, "Leave Room Reason from {}: {}", Name(), static_cast<int>(leaveReason));
  const QuitReason reason = ReasonFor(PurchaseInProgressLogged(), pendingCloudError.has_value(), leaveReason);
  // A pending error goes along even when the reason is IAP. The pointer leads into this
  // component's own member, so it must not be used after the component is gone.
  GlobalFlowController::Instance()->HandleLeaveGameplay(reason,
                                                        pendingCloudError ? &*pendingCloudError : nullptr);
}

}  // namespace orvane::gralmok
