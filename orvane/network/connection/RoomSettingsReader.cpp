/*
 * Reads back from a room the mode and difficulty id it carries, and resolves that id to a
 * difficulty through the room difficulties seam. Each missing piece ends in none or null, so
 * callers must check the result.
 */
#include "orvane/network/connection/RoomSettingsReader.hpp"

#include <cstdint>
#include <string_view>

#include "orvane/common/core/Seam.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"
#include "orvane/network/connection/RoomMatchProperties.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

namespace {
// Never an id of a difficulty: "no difficulty" and "not written" read alike.
constexpr std::int32_t kNoDifficulty = -1;
}  // namespace

gralmok::GameMode RoomSettingsReader::GetGameMode(const rooms::Room* room) {
  if (!room) return gralmok::GameMode::none;
  return static_cast<gralmok::GameMode>(room->properties.Get<std::int32_t>(
      RoomMatchProperties::kGameModeKey, static_cast<std::int32_t>(gralmok::GameMode::none)));
}

const gralmok::RoomDifficulty* RoomSettingsReader::GetRoomDifficulty(const rooms::Room* room) {
  if (!room) return nullptr;
  const std::int32_t id =
      room->properties.Get<std::int32_t>(RoomMatchProperties::kDifficultyKey, kNoDifficulty);
  // Stops before the seam is asked, since -1 stands for no difficulty.
  if (id == kNoDifficulty) return nullptr;
  IRoomDifficulties* difficulties = common::Seam<IRoomDifficulties>::Current();
  if (!difficulties) return nullptr;
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const std::string_view region = client ? std::string_view(client->CurrentRegion()) : std::string_view();
  // The list is chosen by the room's own mode but the client's region. The result points into the
  // provider's list, so it must not outlive the setup in use.
  for (const gralmok::RoomDifficulty& d : difficulties->GetRoomDifficultiesForMode(GetGameMode(room), region))
    if (d.Id() == id) return &d;
  return nullptr;
}

}  // namespace orvane::network
