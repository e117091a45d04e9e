#pragma once
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/config/QuitReason.hpp"
#include "orvane/network/connection/LeaveRoomReason.hpp"

namespace orvane::gralmok {

class GralCloudErrorHandler;

// Turns the room-left notification into the quit reason that takes the game
// back (a purchase in progress, then a cloud save error during the room, then
// the room connector's leave reason) and hands it to the flow. While enabled
// it also takes the cloud error handler's failed saves: the room is left
// first, and the first error travels on with the reason.
class RoomController : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnLeftRoom();
  // Keeps the first error of the room and asks the room to be left, every time.
  void OnCloudError(const cloud::CloudResult& result);

  const std::optional<cloud::CloudResult>& PendingCloudError() const { return pendingCloudError; }

  // First match wins.
  static QuitReason ReasonFor(bool purchaseInProgress, bool cloudErrorPending,
                              network::LeaveRoomReason leaveReason);

  ENGINE_FIELDS(RoomController)

 private:
  std::optional<cloud::CloudResult> pendingCloudError;
  engine::Ref<GralCloudErrorHandler> errorHandler_;
};

}  // namespace orvane::gralmok
