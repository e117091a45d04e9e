/*
 * Checks the order ScoreComparer gives std::sort: higher scores first, equal scores by lower actor
 * number, absent players at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "orvane/game/network/ScoreComparer.hpp"
#include "rooms/Player.hpp"

namespace orvane::gralmok {
namespace {

rooms::Player Participant(int actor, rooms::Value score) {
  rooms::Player p;
  p.actorNumber = actor;
  // A null score leaves the property out altogether.
  if (!score.IsNull()) p.properties.Set("S", score);
  return p;
}

TEST(ScoreComparerTest, HigherScoreFirstThenLowerActorAbsentLast) {
  const rooms::Player low = Participant(1, std::int32_t{2});
  const rooms::Player highLate = Participant(4, std::int32_t{5});
  const rooms::Player highEarly = Participant(3, std::int32_t{5});
  const rooms::Player wrongKind = Participant(2, std::int16_t{9});  // reads as 0
  std::vector<const rooms::Player*> board = {&low, nullptr, &highLate, &wrongKind, &highEarly};
  std::sort(board.begin(), board.end(), ScoreComparer{});
  // The scores read 5 (actor 3), 5 (actor 4), 2 and 0; taken as 9, the 16-bit value would have
  // come first.
  EXPECT_EQ(board, (std::vector<const rooms::Player*>{&highEarly, &highLate, &low, &wrongKind, nullptr}));
  EXPECT_EQ(ScoreComparer::Compare(nullptr, nullptr), 1);
}

}  // namespace
}  // namespace orvane::gralmok
