#pragma once
#include <memory>

#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/RoomDifficulty.hpp"

namespace rooms {
class RoomClient;
}

namespace gralmok {

// The room the client plays in, for the animals: the room service's room
// once one is joined, else the client's offline room, of which the client
// is the master and which plays the offline room difficulty.
class GameRoomSession : public orvane::gralmok::IRoomSession {
 public:
  static constexpr const char* kOfflineDifficultyPath = "Configs/OfflineRoomDifficulty";

  explicit GameRoomSession(const rooms::RoomClient* client);

  bool InRoom() const override { return true; }
  bool IsMasterClient() const override;
  // The joined room's difficulty comes with the room settings reader of the
  // networking layer; until then only the offline room has one.
  const orvane::gralmok::RoomDifficulty* GetRoomDifficulty() const override;

 private:
  bool Online() const;

  const rooms::RoomClient* client_;
  std::shared_ptr<orvane::gralmok::RoomDifficulty> offlineDifficulty_;
};

}  // namespace gralmok
