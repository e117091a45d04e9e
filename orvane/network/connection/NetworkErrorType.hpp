#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::network {

// The network error popups the room flow shows.
enum class NetworkErrorType : int {
  Disconnected = 0,
  ConnectionFailed = 1,
  RoomFull = 2,
  RoomDoesNotExist = 3,
  RoomCreationError = 4
};
ENGINE_ENUM(NetworkErrorType, Disconnected, ConnectionFailed, RoomFull, RoomDoesNotExist, RoomCreationError)

}  // namespace orvane::network
