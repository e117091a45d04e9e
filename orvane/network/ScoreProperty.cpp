/*
 * Reads and writes a participant's score as a room player property; the character overloads first
 * look up the owner and then use the participant ones.
 */
#include "orvane/network/ScoreProperty.hpp"

#include "orvane/network/connection/CharacterOwner.hpp"
#include "orvane/network/connection/PlayerPropertyAccess.hpp"

namespace orvane::network {

std::int32_t ScoreProperty::GetScore(const rooms::Player* participant) {
  return PlayerPropertyAccess<std::int32_t>::GetProperty(participant, KEY, 0);
}

std::int32_t ScoreProperty::GetScore(common::CharacterCache* character) {
  return GetScore(CharacterOwner::Of(character));
}

void ScoreProperty::SetScore(const rooms::Player* participant, std::int32_t score) {
  // A missing score reads as 0, so setting 0 on a participant without one stores nothing, and it
  // still reads as 0.
  if (!participant || GetScore(participant) == score) return;
  PlayerPropertyAccess<std::int32_t>::SetProperty(participant, KEY, score);
}

void ScoreProperty::SetScore(common::CharacterCache* character, std::int32_t score) {
  SetScore(CharacterOwner::Of(character), score);
}

}  // namespace orvane::network
