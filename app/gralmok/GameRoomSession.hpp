#pragma once
#include <optional>

#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/RoomPopulation.hpp"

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
  // A joined room's figures come once its difficulty is read from the room's
  // properties; until then only the offline room has them.
  const orvane::gralmok::RoomPopulation* GetRoomPopulation() const override;

 private:
  bool Online() const;

  const rooms::RoomClient* client_;
  std::optional<orvane::gralmok::RoomPopulation> offlinePopulation_;
};

}  // namespace gralmok
