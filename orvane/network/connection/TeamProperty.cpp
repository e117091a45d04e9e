/*
 * Reads and writes a participant's team as a one-byte player property. The character overloads
 * first find the owning participant and then take the same path, so the range check and the
 * skipping of unchanged writes hold for them too.
 */
#include "orvane/network/connection/TeamProperty.hpp"

#include <cstdint>

#include "orvane/network/connection/CharacterOwner.hpp"
#include "orvane/network/connection/PlayerPropertyAccess.hpp"

namespace orvane::network {

gralmok::Team TeamProperty::GetTeam(const rooms::Player* participant) {
  const std::uint8_t stored = PlayerPropertyAccess<std::uint8_t>::GetProperty(participant, KEY, 0);
  // Blue is the upper bound, so a team placed after it would read as none until this check is
  // changed.
  return stored <= static_cast<std::uint8_t>(gralmok::Team::blue) ? static_cast<gralmok::Team>(stored)
                                                                  : gralmok::Team::none;
}

gralmok::Team TeamProperty::GetTeam(const common::CharacterCache* character) {
  return GetTeam(CharacterOwner::Of(character));
}

void TeamProperty::SetTeam(const rooms::Player* participant, gralmok::Team team) {
  // Compares with the team as read: a participant without the property already counts as none, so
  // setting none writes nothing.
  if (!participant || GetTeam(participant) == team) return;
  PlayerPropertyAccess<std::uint8_t>::SetProperty(participant, KEY, static_cast<std::uint8_t>(team));
}

void TeamProperty::SetTeam(const common::CharacterCache* character, gralmok::Team team) {
  SetTeam(CharacterOwner::Of(character), team);
}

}  // namespace orvane::network
