// Two players of the shipped game meeting on a `gralmok-rooms` process over
// real UDP, on the real clock.
#include <gtest/gtest.h>

#include <chrono>

#include "GameClients.hpp"
#include "Players.hpp"
#include "engine/input/Input.hpp"
#include "tests/app/gralmok/ChildProcess.hpp"
#include "tests/app/gralmok/FreeUdpPort.hpp"

namespace gralmok::testing {
namespace {

TEST(RoomServer, TwoPlayersOverUdpSeeEachOthersNameAndFollowEachOther) {
  const std::string port = std::to_string(programtest::FreeUdpPort());
  programtest::ChildProcess server("multiplayer-rooms",
                                   std::string(GRALMOK_ROOMS_BIN) + " --bind 127.0.0.1 --port " + port);
  ASSERT_TRUE(server.WaitFor("on UDP port", std::chrono::seconds(30))) << server.Output();
  {
    // With an address set, GameClients makes no embedded room service and sleeps about 33 ms in
    // each frame, so a stepped second takes about a real one or more. The block destroys the
    // clients before the server is told to stop.
    GameClients game({.roomsAddress = "127.0.0.1:" + port});
    ClientApp& a = game.Join("a", {.nickname = "Ann"});
    ClientApp& b = game.Join("b", {.nickname = "Bob", .typeSteps = 2});
    game.StepSeconds(1.0);
    // A missing copy or a setup that is not ready gives an empty name, which fails the comparison
    // instead of dereferencing null.
    EXPECT_EQ(In(a, [&] { return SetupOf(CopyOf(ActorOf(b))) ? SetupOf(CopyOf(ActorOf(b)))->Name() : ""; }),
              "Bob");
    EXPECT_EQ(In(b, [&] { return SetupOf(CopyOf(ActorOf(a))) ? SetupOf(CopyOf(ActorOf(a)))->Name() : ""; }),
              "Ann");
    In(a, [&] { engine::Input::Of(a.World()).SetAxis("Vertical", 1.0f); });
    game.StepSeconds(1.0);
    In(a, [&] { engine::Input::Of(a.World()).ClearAxis("Vertical"); });
    // The bound below is for a copy at rest, so A's last movement needs time to arrive.
    game.StepSeconds(1.5);
    const glm::vec3 owner = In(a, [] { return Me()->GetTransform().Position(); });
    const glm::vec3 copy = In(b, [&] { return CopyOf(ActorOf(a))->GetTransform().Position(); });
    std::printf("figure: over UDP the copy is off by %.5f m at most on an axis\n", WireOffset(copy, owner));
    // The bound is per axis: 1.234 sent as 1.23 is 0.004 off and passes.
    EXPECT_LE(WireOffset(copy, owner), kHalfCentimetre);
  }
  server.Terminate();
  server.Wait();
}

}  // namespace
}  // namespace gralmok::testing
