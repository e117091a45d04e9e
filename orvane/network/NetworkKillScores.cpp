#include "orvane/network/NetworkKillScores.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkKillScores);

void NetworkKillScores::OnEnable() {
  gralmok::IKillScores::Install(this);
  Listen();
}

void NetworkKillScores::OnDisable() {
  if (gralmok::IKillScores::Current() == this) gralmok::IKillScores::Install(nullptr);
  // The client may be gone already when the world is torn down.
  if (client_ && rooms::RoomClient::Find(GetWorld()) == client_) client_->RemoveEventHandler(handlerId_);
  client_ = nullptr;
}

void NetworkKillScores::OnFrame() {
  if (!client_) Listen();
}

void NetworkKillScores::Listen() {
  client_ = rooms::RoomClient::Find(GetWorld());
  if (!client_) return;
  handlerId_ = client_->AddEventHandler(
      [this](std::uint8_t code, const rooms::Value& content, int sender) { OnEvent(code, content, sender); });
}

void NetworkKillScores::CreditKill(common::CharacterCache& killer) {
  const rooms::NetworkViewComponent* view = killer.GetCachedComponent<rooms::NetworkViewComponent>();
  if (!client_ || !view || !client_->InRoom()) return;
  const int actor = view->OwnerActorNr();
  if (client_->IsMasterClient()) {
    AddPoint(*client_, actor);
    return;
  }
  rooms::RaiseOptions options;
  options.receivers = rooms::Receivers::MasterClient;
  client_->RaiseEvent(KILL_CREDIT_EVENT, rooms::Value(static_cast<std::int32_t>(actor)), options, true);
}

void NetworkKillScores::OnEvent(std::uint8_t code, const rooms::Value& content, int sender) {
  if (code != KILL_CREDIT_EVENT || !client_ || !client_->IsMasterClient()) return;
  const std::int32_t actor = content.Get<std::int32_t>(0);
  // A participant never credits itself: its victims' phones do.
  if (actor == sender || !client_->FindPlayer(actor)) {
    logging::Warn("network", "NetworkKillScores: refused a kill credit for actor {} from actor {}", actor,
                  sender);
    return;
  }
  AddPoint(*client_, actor);
}

void NetworkKillScores::AddPoint(rooms::RoomClient& client, int actor) {
  const rooms::Player* player = client.FindPlayer(actor);
  if (!player) return;
  auto [it, added] = written_.try_emplace(actor, 0);
  const std::int32_t score = std::max(ScoreProperty::GetScore(player), it->second) + 1;
  it->second = score;
  ScoreProperty::SetScore(player, score);
}

}  // namespace orvane::network
