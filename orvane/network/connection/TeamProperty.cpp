#include "orvane/network/connection/TeamProperty.hpp"

#include <cstdint>

#include "orvane/network/connection/CharacterOwner.hpp"
#include "orvane/network/connection/PlayerPropertyAccess.hpp"

namespace orvane::network {

gralmok::Team TeamProperty::GetTeam(const rooms::Player* participant) {
  return static_cast<gralmok::Team>(PlayerPropertyAccess<std::uint8_t>::GetProperty(
      participant, KEY, static_cast<std::uint8_t>(gralmok::Team::none)));
}

gralmok::Team TeamProperty::GetTeam(const common::CharacterCache* character) {
  return GetTeam(CharacterOwner::Of(character));
}

void TeamProperty::SetTeam(const rooms::Player* participant, gralmok::Team team) {
  if (!participant || GetTeam(participant) == team) return;
  PlayerPropertyAccess<std::uint8_t>::SetProperty(participant, KEY, static_cast<std::uint8_t>(team));
}

void TeamProperty::SetTeam(const common::CharacterCache* character, gralmok::Team team) {
  SetTeam(CharacterOwner::Of(character), team);
}

}  // namespace orvane::network
