#pragma once
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

struct RoomDifficulty;

// The room the local participant plays in, as the animals need it. The
// networking layer installs it at start-up; offline play is a room of its
// own with the local participant as its master. Without one installed the
// local participant is in no room.
class IRoomSession : public common::Seam<IRoomSession> {
 public:
  virtual ~IRoomSession() = default;
  virtual bool InRoom() const = 0;
  virtual bool IsMasterClient() const = 0;
  // The room's difficulty (for a joined room, the one its settings name), or
  // null when the room names none that is known.
  virtual const RoomDifficulty* GetRoomDifficulty() const = 0;
};

}  // namespace orvane::gralmok
