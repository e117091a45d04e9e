/*
 * Ties an animal record to its network id, its owner and its entry in the list. The list holds
 * plain pointers, so the record takes its entry out before its id changes and when it is
 * destroyed.
 */
#include "orvane/network/NetworkVirtualNPC.hpp"

#include "orvane/network/CharacterNetworkLookup.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

NetworkVirtualNPC::NetworkVirtualNPC(std::string type, bool champion, float levelRoll,
                                     std::int16_t networkId) {
  NetworkVirtualNPC::Reinitialize(std::move(type), champion, levelRoll);
  SetNetworkId(networkId);
}

NetworkVirtualNPC::~NetworkVirtualNPC() { Unregister(); }

void NetworkVirtualNPC::Reinitialize(std::string type, bool champion, float levelRoll) {
  SetOwner(kNoOwner);
  VirtualNPC::Reinitialize(std::move(type), champion, levelRoll);
}

bool NetworkVirtualNPC::IsMine() const {
  // Ruled out first, so that "nobody" can't match a local actor number.
  if (owner_ < 1) return false;
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  return client && client->InRoom() && client->LocalActor() == owner_;
}

void NetworkVirtualNPC::SetOwner(std::int16_t owner) {
  if (owner == owner_) return;
  owner_ = owner;
  if (rooms::NetworkViewComponent* view = CharacterNetworkLookup::GetView(GetInstance()))
    view->SetOwner(owner);
}

void NetworkVirtualNPC::SetNetworkId(std::int16_t id) {
  // Must come before the new id is stored: the list is given only the record, which has to still
  // carry the id it was entered under.
  Unregister();
  networkId_ = id;
  Register();
}

void NetworkVirtualNPC::ClearNetworkId() {
  Unregister();
  networkId_ = kNoId;
}

void NetworkVirtualNPC::Register() {
  if (networkId_ < 1) return;
  NetworkVNPCList* list = NetworkVNPCList::Instance();
  // Remembered only on success: a record refused because its id is taken keeps the id but has no
  // entry to remove.
  if (list->RegisterVNPC(*this)) registry_ = list;
}

// Goes through the remembered list rather than Instance(), and forgets it first, so a second call
// does nothing.
void NetworkVirtualNPC::Unregister() {
  NetworkVNPCList* list = registry_.Get();
  registry_ = nullptr;
  if (list) list->UnregisterVNPC(*this);
}

}  // namespace orvane::network
