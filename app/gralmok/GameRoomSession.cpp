#include "GameRoomSession.hpp"

#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "rooms/RoomClient.hpp"

namespace gralmok {

GameRoomSession::GameRoomSession(const rooms::RoomClient* client)
    : client_(client),
      offlineDifficulty_(engine::Resources::Load<orvane::gralmok::RoomDifficulty>(kOfflineDifficultyPath)) {
  if (!offlineDifficulty_)
    logging::Error("gralmok", "No offline room difficulty at \"{}\"; offline rooms get no animals.",
                   kOfflineDifficultyPath);
}

bool GameRoomSession::Online() const { return client_ && client_->InRoom(); }

bool GameRoomSession::IsMasterClient() const { return !Online() || client_->IsMasterClient(); }

const orvane::gralmok::RoomDifficulty* GameRoomSession::GetRoomDifficulty() const {
  return Online() ? nullptr : offlineDifficulty_.get();
}

}  // namespace gralmok
