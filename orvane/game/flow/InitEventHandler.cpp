#include "orvane/game/flow/InitEventHandler.hpp"

#include "log/Log.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(InitEventHandler);

namespace {
void AppendLength(std::vector<std::uint8_t>& out, std::uint16_t length) {
  out.push_back(static_cast<std::uint8_t>(length & 0xff));
  out.push_back(static_cast<std::uint8_t>(length >> 8));
}
}  // namespace

std::vector<std::uint8_t> InitEventHandler::BuildContent() {
  std::vector<std::uint8_t> content;  // population block: none yet
  AppendLength(content, 0);           // players already in the room
  AppendLength(content, 0);           // pack spawn records
  return content;
}

void InitEventHandler::OnPlayerConnected(const rooms::Player& player) {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client || !client->IsMasterClient()) return;
  rooms::RaiseOptions options;
  options.receivers = rooms::Receivers::Actors;
  options.targetActors = {player.actorNumber};
  if (!client->RaiseEvent(kInitEventCode, rooms::Value(BuildContent()), options, true))
    logging::Error("flow", "InitEventHandler: the initialisation event to {} could not be sent",
                   player.actorNumber);
}

void InitEventHandler::OnEnable() {
  network::NetworkCallbacks::Instance()->PlayerConnected.Add(this, &InitEventHandler::OnPlayerConnected);
}

void InitEventHandler::OnDisable() {
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->PlayerConnected.RemoveOwner(this);
}

}  // namespace orvane::gralmok
