// Three players of the shipped game come a second apart into the arena of a
// fourth, over links that lose one packet in five, reliable tries included
// (each lost try waits out a resend, and everything sent behind it waits
// too), with 200 ms each way: every joiner gets the master's init event,
// nobody gives up, and all four play in one room, seed after seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "GameClients.hpp"
#include "log/CaptureSink.hpp"
#include "rooms/Room.hpp"

namespace gralmok::testing {
namespace {

constexpr const char* kGaveUp = "Haven't received init message from master client";

struct JoinRun {
  int playing = 0;
  int gaveUp = 0;
  int askedAgain = 0;
  std::set<std::string> rooms;
};

JoinRun FourPlayersJoin(std::uint64_t seed) {
  logging::Capture log;
  GameClients game({.faults = {.latency = 0.2, .loss = 0.2, .reliableLoss = 0.2}, .seed = seed});
  // The master plays in its open room first; the others come a second apart.
  std::vector<ClientApp*> players{&game.Join("a", {.nickname = "Ann"})};
  game.StepSeconds(2.0);
  for (const char* name : {"Bob", "Cat", "Dan"}) {
    players.push_back(
        &game.Start(std::string(1, static_cast<char>(name[0] - 'A' + 'a')), {.nickname = name}));
    game.StepSeconds(1.0);
  }
  auto playing = [&] {
    int n = 0;
    for (ClientApp* p : players) n += GameClients::Playing(*p);
    return n;
  };
  game.StepUntil([&] { return playing() == 4; }, 60.0);
  game.StepSeconds(2.0);  // a late give-up would show now
  JoinRun run;
  run.playing = playing();
  for (ClientApp* p : players)
    if (p->Rooms()->InRoom()) run.rooms.insert(p->Rooms()->CurrentRoom()->name);
  run.gaveUp = static_cast<int>(log.Count(kGaveUp));
  run.askedAgain = static_cast<int>(log.Count("asking it again"));
  return run;
}

TEST(LossyJoins, EveryJoinerGetsTheInitEventAndAllFourMeetInOneRoom) {
  int gaveUp = 0;
  int askedAgain = 0;
  int split = 0;
  constexpr std::uint64_t kSeeds = 12;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const JoinRun run = FourPlayersJoin(seed);
    EXPECT_EQ(run.playing, 4);
    EXPECT_EQ(run.gaveUp, 0);
    EXPECT_EQ(run.rooms.size(), 1u) << "one room for all four";
    gaveUp += run.gaveUp;
    askedAgain += run.askedAgain;
    split += run.rooms.size() != 1;
  }
  std::printf("figure: %d joins, %d gave up, %d asked the master again, %d runs split\n",
              static_cast<int>(3 * kSeeds), gaveUp, askedAgain, split);
}

}  // namespace
}  // namespace gralmok::testing
