#include "orvane/network/NetworkKillScores.hpp"

#include "log/Log.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkKillScores);
ENGINE_TYPE(NetworkKillScores);

void NetworkKillScores::OnEnable() {
  gralmok::IKillScores::Install(this);
  Listen();
}

void NetworkKillScores::OnDisable() {
  if (gralmok::IKillScores::Current() == this) gralmok::IKillScores::Install(nullptr);
  // The client may be gone already when the world is torn down.
  if (client_ && rooms::RoomClient::Find(GetWorld()) == client_) {
    client_->RemoveEventHandler(handlerId_);
    client_->RemoveListener(this);
  }
  client_ = nullptr;
  pending_.clear();
}

void NetworkKillScores::OnFrame() {
  if (!client_) Listen();
}

void NetworkKillScores::Listen() {
  client_ = rooms::RoomClient::Find(GetWorld());
  if (!client_) return;
  handlerId_ = client_->AddEventHandler(
      [this](std::uint8_t code, const rooms::Value& content, int sender) { OnEvent(code, content, sender); });
  client_->AddListener(this);
}

void NetworkKillScores::CreditKill(common::CharacterCache& killer) {
  const rooms::NetworkViewComponent* view = killer.GetCachedComponent<rooms::NetworkViewComponent>();
  if (!client_ || !view || !client_->InRoom()) return;
  const int actor = view->OwnerActorNr();
  if (client_->IsMasterClient()) {
    Add(actor, 1);
    return;
  }
  rooms::RaiseOptions options;
  options.receivers = rooms::Receivers::MasterClient;
  client_->RaiseEvent(KILL_CREDIT_EVENT, rooms::Value(static_cast<std::int32_t>(actor)), options, true);
}

void NetworkKillScores::AddToLocalScore(int points) {
  if (client_ && client_->InRoom() && points != 0) Add(client_->LocalActor(), points);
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
  Add(actor, 1);
}

void NetworkKillScores::Add(int actor, std::int32_t points) {
  pending_[actor].owed += points;
  Send(actor);
}

void NetworkKillScores::Send(int actor) {
  auto it = pending_.find(actor);
  if (it == pending_.end() || it->second.inFlight || it->second.owed == 0) return;
  const rooms::Player* player = client_ ? client_->FindPlayer(actor) : nullptr;
  if (!player) {
    pending_.erase(it);
    return;
  }
  Pending& p = it->second;
  // The value as this phone sees it is what the room must still hold; an
  // absent "S" must still be absent (an expected null).
  const rooms::Value* current = player->properties.Find(ScoreProperty::KEY);
  rooms::PropertyTable expected;
  expected.Set(ScoreProperty::KEY, current ? *current : rooms::Value());
  const std::int32_t value = ScoreProperty::GetScore(player) + p.owed;
  rooms::PropertyTable props;
  props.Set(ScoreProperty::KEY, rooms::Value(value));
  const std::int32_t owed = p.owed;
  p.owed = 0;
  p.sending = owed;
  p.sent = value;
  p.inFlight = true;
  // An offline room answers at once, from inside this call.
  if (!client_->SetPlayerProperties(actor, props, &expected)) {
    auto again = pending_.find(actor);
    if (again == pending_.end()) return;
    again->second.inFlight = false;
    again->second.owed += owed;
    logging::Warn("network", "NetworkKillScores: the score of actor {} could not be sent; {} point(s) kept",
                  actor, again->second.owed);
  }
}

void NetworkKillScores::OnPlayerPropertiesChanged(const rooms::Player& player,
                                                  const rooms::PropertyTable& changed) {
  const rooms::Value* score = changed.Find(ScoreProperty::KEY);
  auto it = pending_.find(player.actorNumber);
  if (!score || it == pending_.end() || !it->second.inFlight) return;
  Pending& p = it->second;
  // The room takes writes in order: another value seen while ours is in
  // flight came first, so ours is refused and its points go out again.
  const std::int32_t* now = score->As<std::int32_t>();
  if (!now || *now != p.sent) p.owed += p.sending;
  p.inFlight = false;
  Send(player.actorNumber);
}

void NetworkKillScores::OnMasterClientSwitched(const rooms::Player& newMaster) {
  if (!client_ || newMaster.actorNumber == client_->LocalActor()) return;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->first == client_->LocalActor()) {
      ++it;
      continue;
    }
    // A write in flight lands or is refused by the room; what waits behind it is lost.
    if (it->second.owed != 0)
      logging::Warn("network",
                    "NetworkKillScores: no longer the master client; {} point(s) for actor {} dropped",
                    it->second.owed, it->first);
    it = pending_.erase(it);
  }
}

}  // namespace orvane::network
