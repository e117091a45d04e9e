#pragma once
#include <optional>

#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"

namespace rooms {
class RoomClient;
}

namespace gralmok {

// The room the client plays in, for the animals: the room service's room
// once one is joined, else the client's offline room, of which the client
// is the master and which plays the offline room difficulty.
class GameRoomSession : public orvane::gralmok::IRoomSession {
 public:
  explicit GameRoomSession(const rooms::RoomClient* client);

  bool InRoom() const override { return true; }
  bool IsMasterClient() const override;
  // A joined room's is the one its settings name, the offline room's the
  // shipped offline difficulty.
  const orvane::gralmok::RoomDifficulty* GetRoomDifficulty() const override;

 private:
  bool Online() const;

  const rooms::RoomClient* client_;
  std::optional<orvane::gralmok::RoomDifficulty> offlineDifficulty_;
};

}  // namespace gralmok
