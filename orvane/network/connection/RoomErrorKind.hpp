#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::network {

// The ways joining, creating or keeping a room fails, each with its popups.
enum class RoomErrorKind : int {
  Disconnected = 0,
  ConnectionFailed = 1,
  RoomFull = 2,
  RoomDoesNotExist = 3,
  RoomCreationError = 4
};
ENGINE_ENUM(RoomErrorKind, Disconnected, ConnectionFailed, RoomFull, RoomDoesNotExist, RoomCreationError)

}  // namespace orvane::network
