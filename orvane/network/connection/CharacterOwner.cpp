#include "orvane/network/connection/CharacterOwner.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

const rooms::Player* CharacterOwner::Of(const common::CharacterCache* character) {
  // The cache is logically const here: a lookup only fills its cache.
  auto* cache = const_cast<common::CharacterCache*>(character);
  const auto* view = cache ? cache->GetCachedComponent<rooms::NetworkViewComponent>() : nullptr;
  const rooms::RoomClient* client = view ? rooms::RoomClient::Find() : nullptr;
  return client ? client->FindPlayer(view->OwnerActorNr()) : nullptr;
}

}  // namespace orvane::network
