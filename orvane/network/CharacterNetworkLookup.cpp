/*
 * Connects characters, views and participants by chaining smaller lookups. Going from a
 * participant to a view takes two steps: the actor number finds a player character, and that
 * character's cached view is then fetched.
 */
#include "orvane/network/CharacterNetworkLookup.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/connection/CharacterOwner.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

rooms::NetworkViewComponent* CharacterNetworkLookup::GetView(common::CharacterCache* character) {
  return character ? character->GetCachedComponent<rooms::NetworkViewComponent>() : nullptr;
}

const rooms::Player* CharacterNetworkLookup::GetOwner(common::CharacterCache* character) {
  return CharacterOwner::Of(character);
}

common::CharacterCache* CharacterNetworkLookup::GetCharacter(const rooms::Player* participant) {
  return participant ? CharacterIdLookup::FindByActorNumber(participant->actorNumber) : nullptr;
}

// A participant with no character among the players gives a null character here, which the other
// overload turns into a null view.
rooms::NetworkViewComponent* CharacterNetworkLookup::GetView(const rooms::Player* participant) {
  return GetView(GetCharacter(participant));
}

}  // namespace orvane::network
