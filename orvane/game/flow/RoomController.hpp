#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/QuitReason.hpp"
#include "orvane/network/connection/LeaveRoomReason.hpp"

namespace orvane::gralmok {

// Turns the room-left notification into the quit reason that takes the game
// back: a purchase in progress, else the room connector's leave reason.
// (A cloud save failing during the room comes with the room leave work.)
class RoomController : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnLeftRoom();

  static QuitReason ReasonFor(bool purchaseInProgress, network::LeaveRoomReason leaveReason);

  ENGINE_FIELDS(RoomController)
};

}  // namespace orvane::gralmok
