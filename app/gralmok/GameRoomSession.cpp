/*
 * Answers the animals' questions about the room from the room client while it is in a room, and
 * otherwise from an offline difficulty loaded once in the constructor.
 */
#include "GameRoomSession.hpp"

#include "OfflineRoomDifficulty.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/RoomSettingsReader.hpp"
#include "rooms/RoomClient.hpp"

namespace gralmok {

GameRoomSession::GameRoomSession(const rooms::RoomClient* client) : client_(client) {
  // When the asset is missing the optional stays empty, and an offline GetRoomDifficulty gives
  // null.
  if (auto offline = engine::Resources::Load<OfflineRoomDifficulty>(OfflineRoomDifficulty::PATH))
    offlineDifficulty_ = offline->difficulty;
  else
    logging::Error("gralmok", "No offline room difficulty at \"{}\"; offline rooms get no animals.",
                   OfflineRoomDifficulty::PATH);
}

bool GameRoomSession::Online() const { return client_ && client_->InRoom(); }

// Offline there is no other client, so this one is the master.
bool GameRoomSession::IsMasterClient() const { return !Online() || client_->IsMasterClient(); }

const orvane::gralmok::RoomDifficulty* GameRoomSession::GetRoomDifficulty() const {
  if (Online()) return orvane::network::RoomSettingsReader::GetRoomDifficulty(client_->CurrentRoom());
  return offlineDifficulty_ ? &*offlineDifficulty_ : nullptr;
}

}  // namespace gralmok
