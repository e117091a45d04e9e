#pragma once
#include <string_view>

#include "orvane/game/config/Team.hpp"
#include "rooms/Player.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::network {

// A participant's team: "T", an unsigned byte. A character's team is the
// team of the participant owning its networked view.
class TeamProperty {
 public:
  static constexpr std::string_view KEY = "T";

  // none for an absent participant, or one without "T", with a value of
  // another kind or beyond the known teams.
  static gralmok::Team GetTeam(const rooms::Player* participant);
  static gralmok::Team GetTeam(const common::CharacterCache* character);
  // Sends nothing when the participant is already on that team.
  static void SetTeam(const rooms::Player* participant, gralmok::Team team);
  static void SetTeam(const common::CharacterCache* character, gralmok::Team team);
};

}  // namespace orvane::network
