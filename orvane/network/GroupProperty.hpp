#pragma once
#include <string_view>

namespace rooms {
struct Player;
}

namespace orvane::common {
class CharacterCache;
}

namespace orvane::network {

// A participant's interest group, published as the property "G" (an
// unsigned byte). Without it a participant is in group 0.
class GroupProperty {
 public:
  static constexpr std::string_view KEY = "G";

  static int GetGroup(const rooms::Player* participant);
  // Publishes the group and moves the participant's character's view into
  // it; nothing when the participant is already in that group.
  static void SetGroup(const rooms::Player* participant, int group);
  static int GetGroup(common::CharacterCache* character);
  static void SetGroup(common::CharacterCache* character, int group);
};

}  // namespace orvane::network
