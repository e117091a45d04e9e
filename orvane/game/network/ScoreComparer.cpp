/*
 * Orders two players by score and falls back on the actor number when the scores are equal.
 */
#include "orvane/game/network/ScoreComparer.hpp"

#include "orvane/network/ScoreProperty.hpp"

namespace orvane::gralmok {

int ScoreComparer::Compare(const rooms::Player* a, const rooms::Player* b) {
  if (!a) return 1;
  if (!b) return -1;
  const int sa = network::ScoreProperty::GetScore(a);
  const int sb = network::ScoreProperty::GetScore(b);
  // Scores of 30 for a and 50 for b give 20, so b goes first.
  if (sa != sb) return sb - sa;
  return a->actorNumber - b->actorNumber;
}

}  // namespace orvane::gralmok
