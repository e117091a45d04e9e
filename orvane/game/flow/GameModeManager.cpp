/*
 * Answers which game mode applies now, looking at the room first and the local choice second.
 * Nothing is cached, so the answer can change on entering or leaving a room. A room mode of none
 * falls back to the local one.
 */
#include "orvane/game/flow/GameModeManager.hpp"

#include "orvane/common/core/Seam.hpp"
#include "orvane/game/flow/RoomModeProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameModeManager);
ENGINE_TYPE(GameModeManager);

namespace {
[[maybe_unused]] const bool kProvided = common::Seam<network::IGameModeSource>::Provide(
    []() -> network::IGameModeSource* { return GameModeManager::Instance(); });
}

GameMode GameModeManager::gameMode() const {
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  if (client && client->InRoom()) {
    const GameMode roomMode = RoomModeProperty::GetRoomMode(client->CurrentRoom());
    if (roomMode != GameMode::none) return roomMode;
  }
  return localGameMode;
}

}  // namespace orvane::gralmok
