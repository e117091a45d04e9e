#pragma once
#include "rooms/Player.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::network {

// The participant whose device owns a character's networked view.
class CharacterOwner {
 public:
  // Null for an absent character, one without a networked view, or outside
  // a room.
  static const rooms::Player* Of(const common::CharacterCache* character);
};

}  // namespace orvane::network
