// The gameplay status machine's every transition and what it announces, and
// the game mode's choice between the room and the player.
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/RoomModeProperty.hpp"
#include "rooms/Room.hpp"

namespace orvane::gralmok {
namespace {

using S = GameplayStatus;
// The order must match the names array in the test, which is indexed by these values.
enum class Request { Loading, Active, Unloading, Inactive };

// One row of the table: a starting status, a request, and what has to come of it, with the number
// of started and finished messages expected.
struct Cell {
  S from;
  Request request;
  S to;  // == from when refused (unless from Inactive to Inactive)
  bool refused;
  int started, finished;
};

TEST(GameplayStatusManager, EveryTransition) {
  // Four statuses times four requests give 16 rows. Started is announced only from Loading to
  // Active, and finished only from Active to Unloading. Leaving during Loading is allowed but
  // announces neither, as play had not begun. Inactive to Inactive changes nothing and is not
  // counted as refused.
  const Cell cells[] = {
      {S::Inactive, Request::Loading, S::Loading, false, 0, 0},
      {S::Inactive, Request::Active, S::Inactive, true, 0, 0},
      {S::Inactive, Request::Unloading, S::Inactive, true, 0, 0},
      {S::Inactive, Request::Inactive, S::Inactive, false, 0, 0},
      {S::Loading, Request::Loading, S::Loading, true, 0, 0},
      {S::Loading, Request::Active, S::Active, false, 1, 0},
      {S::Loading, Request::Unloading, S::Unloading, false, 0, 0},
      {S::Loading, Request::Inactive, S::Loading, true, 0, 0},
      {S::Active, Request::Loading, S::Active, true, 0, 0},
      {S::Active, Request::Active, S::Active, true, 0, 0},
      {S::Active, Request::Unloading, S::Unloading, false, 0, 1},
      {S::Active, Request::Inactive, S::Active, true, 0, 0},
      {S::Unloading, Request::Loading, S::Unloading, true, 0, 0},
      {S::Unloading, Request::Active, S::Unloading, true, 0, 0},
      {S::Unloading, Request::Unloading, S::Unloading, true, 0, 0},
      {S::Unloading, Request::Inactive, S::Inactive, false, 0, 0},
  };
  const char* names[] = {"Loading", "Active", "Unloading", "Inactive"};
  for (const Cell& cell : cells) {
    // A new world for each row gives a manager that starts at Inactive, so no row depends on the
    // one before.
    engine::World world;
    engine::World::Scope scope(world);
    GameplayStatusManager& m = *GameplayStatusManager::Instance();
    // Reach the starting status along the normal road.
    if (cell.from != S::Inactive) m.SetLoading();
    if (cell.from == S::Active || cell.from == S::Unloading) m.SetActive();
    if (cell.from == S::Unloading) m.SetUnloading(QuitReason::QuitButton);
    ASSERT_EQ(m.CurrentStatus(), cell.from);

    // Counters, listeners and log capture are set up after the starting status is reached, so the
    // messages of the way there are not counted.
    int started = 0, finished = 0;
    // Starts with a value other than the CloudError sent below, so the check on the reason cannot
    // pass unless the message really carried it.
    QuitReason reason = QuitReason::QuitButton;
    common::Messenger<>::AddListener("flowEvent_gameplayStarted", [&] { ++started; });
    common::Messenger<QuitReason>::AddListener("flowEvent_gameplayFinished", [&](QuitReason r) {
      ++finished;
      reason = r;
    });
    logging::Capture log;
    switch (cell.request) {
      case Request::Loading:
        m.SetLoading();
        break;
      case Request::Active:
        m.SetActive();
        break;
      case Request::Unloading:
        m.SetUnloading(QuitReason::CloudError);
        break;
      case Request::Inactive:
        m.SetInactive();
        break;
    }
    // Has to match the logged text letter for letter, its spelling included. A refused Active
    // request from Inactive, for example, names "Active" as the new status and Inactive as the
    // previous one.
    const std::string expected =
        std::string("GameplayStatusManager.Trying to asign incorrect status NEW STATUS: ") +
        names[static_cast<int>(cell.request)] +
        ", PREVIOUS STATUS:" + std::string(engine::EnumName(cell.from));
    SCOPED_TRACE(expected);
    EXPECT_EQ(m.CurrentStatus(), cell.to);
    EXPECT_EQ(log.Count(logging::Level::Warn, "Trying to asign"), cell.refused ? 1u : 0u);
    if (cell.refused) {
      EXPECT_TRUE(log.Contains(expected));
    }
    EXPECT_EQ(started, cell.started);
    EXPECT_EQ(finished, cell.finished);
    // The reason means something only if the message came; in the other rows it still holds its
    // starting value.
    if (finished) {
      EXPECT_EQ(reason, QuitReason::CloudError);
    }
  }
}

TEST(GameModeManager, TheRoomsModeWinsOverTheLocalChoice) {
  engine::World world;
  engine::World::Scope scope(world);
  GameModeManager& m = *GameModeManager::Instance();
  EXPECT_EQ(m.gameMode(), GameMode::coop) << "a fresh manager";
  m.SetGameMode(GameMode::pvp);
  EXPECT_EQ(m.gameMode(), GameMode::pvp) << "out of a room: the local choice";

  rooms::Room room;
  // Neither a null room nor a room without the property is an error; both give none.
  EXPECT_EQ(RoomModeProperty::GetRoomMode(nullptr), GameMode::none);
  EXPECT_EQ(RoomModeProperty::GetRoomMode(&room), GameMode::none);
  // Only the integers 1 and 2 name a mode. Zero, a number out of range such as 7, and a value of
  // another type, even the text "pvp", all fall back to none.
  const std::pair<rooms::Value, GameMode> rows[] = {
      {rooms::Value(std::int32_t{2}), GameMode::pvp},     {rooms::Value(std::int32_t{1}), GameMode::coop},
      {rooms::Value(std::int32_t{0}), GameMode::none},    {rooms::Value(std::int32_t{7}), GameMode::none},
      {rooms::Value(std::string("pvp")), GameMode::none},
  };
  for (const auto& [value, mode] : rows) {
    // The same room is used for all rows, each value replacing the last, so the mode has to be
    // read anew at each call.
    room.properties.Set("GM", value);
    EXPECT_EQ(RoomModeProperty::GetRoomMode(&room), mode);
  }
}

}  // namespace
}  // namespace orvane::gralmok
