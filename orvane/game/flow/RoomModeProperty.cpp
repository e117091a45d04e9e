/*
 * Reads the game mode from a room's properties and turns whatever it cannot use into
 * GameMode::none.
 */
#include "orvane/game/flow/RoomModeProperty.hpp"

#include <cstdint>

#include "log/Log.hpp"
#include "rooms/Room.hpp"

namespace orvane::gralmok {

GameMode RoomModeProperty::GetRoomMode(const rooms::Room* room) {
  if (!room) return GameMode::none;
  const rooms::Value* value = room->properties.Find(kKey);
  if (!value) return GameMode::none;
  const std::int32_t mode = value->Get<std::int32_t>(-1);
  // The range is tested on the plain integer, so a number outside none to pvp is never cast to a
  // GameMode.
  if (mode < static_cast<int>(GameMode::none) || mode > static_cast<int>(GameMode::pvp)) {
    logging::Warn("flow", "Room property {} holds no game mode; the local choice stands", kKey);
    return GameMode::none;
  }
  return static_cast<GameMode>(mode);
}

}  // namespace orvane::gralmok
