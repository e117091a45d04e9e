/*
 * Compares the actor number of a character's owner with the leader ID held for the character's
 * team.
 */
#include "orvane/game/network/TeamLeaderCheck.hpp"

#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

bool TeamLeaderCheck::IsTeamLeader(common::CharacterCache* character) {
  if (!character) return false;
  const int owner = network::CharacterIdLookup::GetOwnerActorNumber(character);
  // A negative number means no owner, and is never compared with a leader ID.
  if (owner < 0) return false;
  return TeamLeaderController::Instance()->GetLeaderID(network::TeamProperty::GetTeam(character)) == owner;
}

}  // namespace orvane::gralmok
