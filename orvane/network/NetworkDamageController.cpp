/*
 * Shares the damage dealt to and by characters across the room in two ways. When the holder
 * reports a death, SendDamageShare sends that share by remote call to the owner of this object's
 * view, whose device applies it for its own player. The holder's whole table of damage dealers
 * goes through OnNetworkSerialize instead, and replaces the receiver's table. Characters travel as
 * view ids and are looked up on arrival; what refers to one not found is dropped.
 */
#include "orvane/network/NetworkDamageController.hpp"

#include <memory>

#include "log/Log.hpp"
#include "orvane/common/actions/IDamageDealersHolder.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/DamageDealerShareCodec.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "orvane/network/NetworkTime.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkDamageController);
ENGINE_TYPE(NetworkDamageController);

namespace {
constexpr const char* kDamageTag = "network";
using Fixed = NetworkDataCompression::Fixed;
}  // namespace

// The reference gives null once the component is destroyed, so the interface is asked for anew at
// each use and callers test the result.
common::IDamageDealersHolder* NetworkDamageController::Holder() const {
  return dynamic_cast<common::IDamageDealersHolder*>(holder_.Get());
}

void NetworkDamageController::OnCreate() {
  auto* holder = GetComponent<common::IDamageDealersHolder>();
  // The reference can only hold an engine component, so the interface pointer is cast across to
  // one; a null holder stays null through the cast.
  holder_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(holder));
  if (holder) deathId_ = holder->OnCharacterDeath().Add(this, &NetworkDamageController::SendDamageShare);
  // The handler captures `this`, so OnDestroy has to remove it while the view still exists.
  if (rooms::NetworkViewComponent* view = View())
    view->View().AddRpc(
        std::string(kApplyDamageShareRPC),
        [this](const rooms::Value::Array& args, const rooms::MessageInfo&) { ApplyDamageShareRPC(args); });
  NetworkBehaviour::OnCreate();
}

void NetworkDamageController::OnDestroy() {
  if (common::IDamageDealersHolder* holder = Holder()) holder->OnCharacterDeath().Remove(deathId_);
  if (rooms::NetworkViewComponent* view = View()) view->View().RemoveRpc(kApplyDamageShareRPC);
  NetworkBehaviour::OnDestroy();
}

void NetworkDamageController::SendDamageShare(float share, int victimViewId) {
  rooms::NetworkViewComponent* view = View();
  if (!view) return;
  rooms::RpcOptions toOwner;
  // Read at the moment of sending, so the call follows the view to whoever owns it then.
  toOwner.targetActor = view->OwnerActorNr();
  // The share goes out as a 16-bit fixed-point number; the 4 given here must match the one in
  // ApplyDamageShare, or the share unpacks to another value.
  view->View().Rpc(
      kApplyDamageShareRPC, rooms::RpcTarget::Player,
      {rooms::Value(Fixed::Compress16Unsigned(share, 4)), rooms::Value(std::int32_t{victimViewId})}, toOwner);
}

void NetworkDamageController::ApplyDamageShareRPC(const rooms::Value::Array& args) {
  // With any count but two, neither argument is touched and both pointers stay null, so the test
  // below catches wrong counts and wrong kinds alike.
  const auto* share = args.size() == 2 ? args[0].As<std::int16_t>() : nullptr;
  const auto* victim = args.size() == 2 ? args[1].As<std::int32_t>() : nullptr;
  if (!share || !victim) {
    logging::Warn(kDamageTag, "{} on {}: {} arguments of the wrong kinds; dropped", kApplyDamageShareRPC,
                  Name(), args.size());
    return;
  }
  ApplyDamageShare(*share, *victim);
}

void NetworkDamageController::ApplyDamageShare(std::int16_t share, int victimViewId) {
  common::CharacterCache* victim = CharacterIdLookup::FindByViewId(victimViewId);
  common::IDamageDealersHolder* holder = Holder();
  // The victim may be unknown on this device when the call arrives; the share is then dropped
  // without a log line.
  if (!victim || !holder) return;
  holder->ApplyDamageShare(victim, common::CharacterCaches::Instance()->GetPlayerCache(),
                           Fixed::Decompress16Unsigned(share, 4), false);
}

bool NetworkDamageController::SendEnabled() const {
  // IsViewMine may look the view up and store it, so it is not const; the cast lets this const
  // query use it.
  return const_cast<NetworkDamageController*>(this)->IsViewMine();
}

void NetworkDamageController::OnNetworkSerialize(rooms::Stream& stream) {
  if (stream.IsWriting())
    WriteTable(stream);
  else
    ReadTable(stream);
}

void NetworkDamageController::WriteTable(rooms::Stream& stream) {
  common::IDamageDealersHolder* holder = Holder();
  // Counted with the same test as the writing loop below, so the buffer fits exactly: three
  // entries of which one has lost its dealer make 2 * kSize bytes. The two tests must stay alike,
  // or records would run past the end or leave zero bytes that read as a record.
  std::size_t count = 0;
  if (holder)
    for (const common::DamageDealerEntry& e : *holder->GetDamageDealers())
      if (e.dealer.Get()) ++count;
  rooms::Bytes bytes(count * DamageDealerShareCodec::kSize);
  // Taken once, so that all entries of a table are shifted by the same offset between game and
  // server time.
  const double toServerTime = NetworkTime::GameToServerTime(GetWorld());
  std::size_t at = 0;
  if (holder)
    for (const common::DamageDealerEntry& e : *holder->GetDamageDealers()) {
      if (!e.dealer.Get()) continue;
      DamageDealerShareCodec::Write(e.share, bytes, at, toServerTime);
      at += DamageDealerShareCodec::kSize;
    }
  // Written even when there is no holder or no dealer: ReadTable takes one value per pass, and an
  // empty block clears the receiver's table.
  stream.Write(rooms::Value(std::move(bytes)));
}

void NetworkDamageController::ReadTable(rooms::Stream& stream) {
  const rooms::Value& value = stream.Read();
  const rooms::Bytes* bytes = value.As<rooms::Bytes>();
  if (!bytes) {
    logging::Warn(kDamageTag, "{}: a damage-dealer table of kind {}; dropped", Name(),
                  rooms::ValueKindName(value.Kind()));
    return;
  }
  if (bytes->size() % DamageDealerShareCodec::kSize != 0)
    logging::Warn(kDamageTag, "{}: a damage-dealer table of {} bytes; the part record at its end is dropped",
                  Name(), bytes->size());
  common::IDamageDealersHolder* holder = Holder();
  if (!holder) return;
  auto table = std::make_shared<common::DamageDealerTable>();
  const double toServerTime = NetworkTime::GameToServerTime(GetWorld());
  // Runs over whole records only: a tail shorter than kSize fails the condition and is never read.
  for (std::size_t at = 0; at + DamageDealerShareCodec::kSize <= bytes->size();
       at += DamageDealerShareCodec::kSize) {
    const common::DamageDealerShare share = DamageDealerShareCodec::Read(*bytes, at, toServerTime);
    // The share is kept together with a reference to the dealer's local character, so an id with
    // no character here gives no entry.
    if (common::CharacterCache* dealer = CharacterIdLookup::FindByViewId(share.AttackerViewId))
      table->push_back({engine::Ref<common::CharacterCache>(dealer), share});
  }
  // The table is built aside and handed over complete, not merged: a dealer the sender no longer
  // lists disappears here too.
  holder->SetDamageDealers(std::move(table));
}

}  // namespace orvane::network
