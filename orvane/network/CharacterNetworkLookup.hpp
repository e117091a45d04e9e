#pragma once

namespace rooms {
struct Player;
class NetworkViewComponent;
}  // namespace rooms

namespace orvane::common {
class CharacterCache;
}

namespace orvane::network {

// Between characters, their views and the participants owning them.
class CharacterNetworkLookup {
 public:
  static rooms::NetworkViewComponent* GetView(common::CharacterCache* character);
  // The participant owning the character's view, or null (no view, no room).
  static const rooms::Player* GetOwner(common::CharacterCache* character);
  static common::CharacterCache* GetCharacter(const rooms::Player* participant);
  static rooms::NetworkViewComponent* GetView(const rooms::Player* participant);
};

}  // namespace orvane::network
