#include "orvane/game/ui/FeedController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/ui/ChatMediator.hpp"
#include "orvane/network/connection/CharacterOwner.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(FeedController);
ENGINE_TYPE(FeedController);

void FeedController::TakeStartTime() {
  startTime = GetWorld().GetTime().realtimeSinceStartup;
  presentAtStart_.clear();
  if (const rooms::RoomClient* client = rooms::RoomClient::Find(); client && client->InRoom())
    for (const auto& p : client->CurrentRoom()->players) presentAtStart_.push_back(p->actorNumber);
}

bool FeedController::PresentAtStart(int actor) const {
  return std::find(presentAtStart_.begin(), presentAtStart_.end(), actor) != presentAtStart_.end();
}

void FeedController::OnEnable() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  caches->OnPlayerCacheAdded.Add(this, &FeedController::OnPlayerJoined);
  caches->OnPlayerCacheRemoved.Add(this, &FeedController::OnPlayerLeft);
}

void FeedController::OnDisable() {
  // The registry may have gone first, at the end of a scene.
  if (!common::CharacterCaches::hasInstance()) return;
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  caches->OnPlayerCacheAdded.RemoveOwner(this);
  caches->OnPlayerCacheRemoved.RemoveOwner(this);
}

void FeedController::OnPlayerJoined(common::CharacterCache* character) {
  const bool quiet = startTime + kJoinQuietSeconds > GetWorld().GetTime().realtimeSinceStartup;
  if (quiet) {
    // Only the characters of those who were in the room already keep quiet.
    const rooms::Player* owner = network::CharacterOwner::Of(character);
    if (!owner || PresentAtStart(owner->actorNumber)) return;
  }
  Post(character, true);
}

void FeedController::OnPlayerLeft(common::CharacterCache* character) { Post(character, false); }

void FeedController::Post(common::CharacterCache* character, bool joined) {
  if (!character || character->IsMe()) return;
  // Gone from the room's list already: nobody to name.
  const rooms::Player* owner = network::CharacterOwner::Of(character);
  if (!owner) return;
  // While the own character goes, its view may have left the room client
  // already and no longer reads as ours: its owner still does.
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  if (client && owner->actorNumber == client->LocalActor()) return;
  ChatMediator::Instance()->SendFeedData(owner->nickname, network::TeamProperty::GetTeam(owner), joined);
}

}  // namespace orvane::gralmok
