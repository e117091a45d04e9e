// Inside a room that carries a game mode, the room's mode wins over the
// player's choice; without one the choice stands.
#include <gtest/gtest.h>

#include "ConnectionHarness.hpp"

namespace nettest {
namespace {

TEST(RoomGameMode, TheRoomsModeWinsInsideTheRoomOnly) {
  ConnectionHarness h;
  GameClient& a = h.AddClient("a");
  ASSERT_TRUE(h.StepUntil([&] { return a->State() == rooms::ConnectionState::ConnectedAndReady; }));
  auto mode = [&] { return a.In([] { return orvane::gralmok::GameModeManager::Instance()->gameMode(); }); };
  a.In([&] {
    a.Flow().TryJoinRandomRoom();
    return 0;
  });
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  EXPECT_EQ(mode(), GameMode::coop) << "a room without \"GM\": the local choice";

  for (auto [held, expected] :
       {std::pair{GameMode::pvp, GameMode::pvp}, std::pair{GameMode::none, GameMode::coop}}) {
    rooms::PropertyTable props;
    props.Set("GM", static_cast<std::int32_t>(held));
    ASSERT_TRUE(a->SetRoomProperties(props));
    ASSERT_TRUE(h.StepUntil([&] {
      return a->CurrentRoom()->properties.Get<std::int32_t>("GM", -1) == static_cast<std::int32_t>(held);
    }));
    EXPECT_EQ(mode(), expected) << static_cast<int>(held);
  }
}

}  // namespace
}  // namespace nettest
