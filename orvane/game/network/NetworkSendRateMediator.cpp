/*
 * Polls the mediated manager each frame and passes its rate on, so a changed rate needs no event
 * and the subscription hooks stay empty.
 */
#include "orvane/game/network/NetworkSendRateMediator.hpp"

#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkSendRateMediator);

void NetworkSendRateMediator::OnFrame() {
  const network::NetworkSendRateManager* manager = MediatedComponent();
  rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (!manager || !client) return;
  const int rate = manager->sendRate();
  client->SetSendRate(rate);
  client->SetSerializationRate(rate);
}

}  // namespace orvane::gralmok
