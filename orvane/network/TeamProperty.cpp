/*
 * Keeps a participant's team as a one-byte player property, checking the range on reading and
 * skipping writes that would change nothing.
 */
#include "orvane/network/TeamProperty.hpp"

#include "orvane/network/PlayerPropertyAccess.hpp"
#include "orvane/network/ScoreProperty.hpp"

namespace orvane::network {

gralmok::Team TeamProperty::GetTeam(const rooms::Player* participant) {
  const std::uint8_t stored = PlayerPropertyAccess<std::uint8_t>::GetProperty(participant, KEY, 0);
  // The byte comes from the room, so it is compared with blue, the highest team accepted, before
  // the cast; a larger value reads as none.
  return stored <= static_cast<std::uint8_t>(gralmok::Team::blue) ? static_cast<gralmok::Team>(stored)
                                                                  : gralmok::Team::none;
}

gralmok::Team TeamProperty::GetTeam(common::CharacterCache* character) {
  return GetTeam(ScoreProperty::OwnerOf(character));
}

void TeamProperty::SetTeam(const rooms::Player* participant, gralmok::Team team) {
  // Compares the team as read, not the stored byte: setting none over an out-of-range value sends
  // nothing, and it still reads as none.
  if (!participant || GetTeam(participant) == team) return;
  PlayerPropertyAccess<std::uint8_t>::SetProperty(participant, KEY, static_cast<std::uint8_t>(team));
}

void TeamProperty::SetTeam(common::CharacterCache* character, gralmok::Team team) {
  SetTeam(ScoreProperty::OwnerOf(character), team);
}

}  // namespace orvane::network
