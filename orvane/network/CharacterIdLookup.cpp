/*
 * Turns characters into the ids of their network views and back by scanning the cached characters
 * on each call, with no index to keep up to date. Both id getters go through one helper that
 * accepts only networked characters, and the searches compare against those getters, so an id is
 * read from the view at the moment of the search. The owner lookup goes one step further and
 * matches the actor number against the players of the current room.
 */
#include "orvane/network/CharacterIdLookup.hpp"

#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

namespace {
// The cast also yields null for a null character, so the id getters answer -1 for null without a
// check of their own.
rooms::NetworkViewComponent* NetworkedView(common::CharacterCache* character) {
  if (!dynamic_cast<common::NetworkCharacterCache*>(character)) return nullptr;
  return character->GetCachedComponent<rooms::NetworkViewComponent>();
}

common::CharacterCache* FirstWithViewId(const std::vector<common::CharacterCache*>& list, int viewId) {
  for (common::CharacterCache* c : list)
    if (CharacterIdLookup::GetViewId(c) == viewId) return c;
  return nullptr;
}
}  // namespace

int CharacterIdLookup::GetOwnerActorNumber(common::CharacterCache* character) {
  const rooms::NetworkViewComponent* view = NetworkedView(character);
  return view ? view->OwnerActorNr() : -1;
}

int CharacterIdLookup::GetViewId(common::CharacterCache* character) {
  const rooms::NetworkViewComponent* view = NetworkedView(character);
  return view ? view->ViewID() : -1;
}

common::CharacterCache* CharacterIdLookup::FindByActorNumber(int actorNumber) {
  if (!common::CharacterCaches::hasInstance()) return nullptr;
  for (common::CharacterCache* c : common::CharacterCaches::Instance()->PlayerCaches())
    if (GetOwnerActorNumber(c) == actorNumber) return c;
  return nullptr;
}

common::CharacterCache* CharacterIdLookup::FindByViewId(int viewId) {
  if (!common::CharacterCaches::hasInstance()) return nullptr;
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  if (common::CharacterCache* player = FirstWithViewId(caches->PlayerCaches(), viewId)) return player;
  return FirstWithViewId(caches->NPCCaches(), viewId);
}

const rooms::Player* CharacterIdLookup::GetOwnerParticipant(common::CharacterCache* character) {
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const rooms::Room* room = client ? client->CurrentRoom() : nullptr;
  if (!room) return nullptr;
  const int actor = GetOwnerActorNumber(character);
  // The room's list keeps ownership of the entry; the caller gets a borrowed pointer and must not
  // delete it.
  for (const auto& p : room->players)
    if (p->actorNumber == actor) return p.get();
  return nullptr;
}

}  // namespace orvane::network
