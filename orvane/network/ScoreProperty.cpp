#include "orvane/network/ScoreProperty.hpp"

#include "orvane/network/CharacterNetworkLookup.hpp"
#include "orvane/network/PlayerPropertyAccess.hpp"

namespace orvane::network {

std::int32_t ScoreProperty::GetScore(const rooms::Player* participant) {
  return PlayerPropertyAccess<std::int32_t>::GetProperty(participant, KEY, 0);
}

std::int32_t ScoreProperty::GetScore(common::CharacterCache* character) {
  return GetScore(OwnerOf(character));
}

void ScoreProperty::SetScore(const rooms::Player* participant, std::int32_t score) {
  if (!participant || GetScore(participant) == score) return;
  PlayerPropertyAccess<std::int32_t>::SetProperty(participant, KEY, score);
}

void ScoreProperty::SetScore(common::CharacterCache* character, std::int32_t score) {
  SetScore(OwnerOf(character), score);
}

const rooms::Player* ScoreProperty::OwnerOf(common::CharacterCache* character) {
  return CharacterNetworkLookup::GetOwner(character);
}

}  // namespace orvane::network
