#pragma once
#include <cstdint>
#include <string_view>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/config/Team.hpp"
#include "rooms/Player.hpp"

namespace orvane::network {

// A participant's team: "T", an unsigned byte. A participant without it, or
// with a value of another kind or beyond the known teams, is on none.
class TeamProperty {
 public:
  static constexpr std::string_view KEY = "T";

  static gralmok::Team GetTeam(const rooms::Player* participant);
  // The team of the participant owning the character's networked view.
  static gralmok::Team GetTeam(common::CharacterCache* character);
  // Sends nothing when the participant is already on that team.
  static void SetTeam(const rooms::Player* participant, gralmok::Team team);
  static void SetTeam(common::CharacterCache* character, gralmok::Team team);
};

}  // namespace orvane::network
