#pragma once

namespace rooms {
struct Player;
}

namespace orvane::common {
class CharacterCache;
}

namespace orvane::network {

// Characters by view id and actor number. Linear scans in list order; the
// first match wins. Only networked characters have ids: any other answers -1.
class CharacterIdLookup {
 public:
  static int GetOwnerActorNumber(common::CharacterCache* character);
  static int GetViewId(common::CharacterCache* character);
  // Among the players only.
  static common::CharacterCache* FindByActorNumber(int actorNumber);
  // Among the players first, then the animals.
  static common::CharacterCache* FindByViewId(int viewId);
  // The room participant owning the character, or null.
  static const rooms::Player* GetOwnerParticipant(common::CharacterCache* character);
};

}  // namespace orvane::network
