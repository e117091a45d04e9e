#include "orvane/game/flow/RoomController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RoomController);

void RoomController::OnEnable() {
  network::NetworkCallbacks::Instance()->LeftRoom.Add(this, &RoomController::OnLeftRoom);
}

void RoomController::OnDisable() {
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->LeftRoom.RemoveOwner(this);
}

QuitReason RoomController::ReasonFor(bool purchaseInProgress, network::LeaveRoomReason leaveReason) {
  if (purchaseInProgress) return QuitReason::IAP;
  switch (leaveReason) {
    case network::LeaveRoomReason::Error:
      return QuitReason::NetworkError;
    case network::LeaveRoomReason::FocusLost:
      return QuitReason::FocusLost;
    case network::LeaveRoomReason::Intentional:
      break;
  }
  return QuitReason::QuitButton;
}

void RoomController::OnLeftRoom() {
  const network::LeaveRoomReason leaveReason = network::NetworkFacade::GetLeaveRoomReason();
  logging::Info("flow", "Leave Room Reason from {}: {}", Name(), static_cast<int>(leaveReason));
  const bool purchase = GralIAPMediator::hasInstance() && GralIAPMediator::Instance()->IsIAPProcessing();
  GlobalFlowController::Instance()->HandleLeaveGameplay(ReasonFor(purchase, leaveReason));
}

}  // namespace orvane::gralmok
