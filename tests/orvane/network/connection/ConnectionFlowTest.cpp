// The road from start-up to a room, with client worlds and the in-process
// room service on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConnectionHarness.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/network/connection/NetworkConnector.hpp"

namespace nettest {
namespace {

using orvane::network::LeaveRoomReason;
using orvane::network::NetworkCallbacks;
using orvane::network::NetworkFacade;

bool Ready(GameClient& c) { return c->IsConnectedAndReady(); }
bool InRoom(GameClient& c) { return c->InRoom(); }
void Play(GameClient& c) {
  c.In([&] {
    c.Flow().TryJoinRandomRoom();
    return 0;
  });
}
void SetFocused(GameClient& c, bool focused) {
  c.In([&] {
    c.world->SetFocused(focused);
    return 0;
  });
}
// The room is read only after InRoom has said there is one.
bool Open(GameClient& c) { return c->InRoom() && c->CurrentRoom()->isOpen; }

TEST(ConnectionFlow, TwoCoopPlayersMeetInOneRoomAndAPvpPlayerGetsAnother) {
  ConnectionHarness h;
  GameClient& a = h.AddClient("a");
  GameClient& b = h.AddClient("b");
  GameClient& c = h.AddClient("c", GameMode::pvp);
  ASSERT_TRUE(h.StepUntil([&] { return Ready(a) && Ready(b) && Ready(c); }));

  Play(a);
  // StepUntil tests its condition before each frame and so stops right after the one that brought
  // the client in. The checks below rely on this to see the room before the gameplay start opens
  // it.
  ASSERT_TRUE(h.StepUntil([&] { return InRoom(a); }));
  const rooms::Room& room = *a->CurrentRoom();
  EXPECT_FALSE(room.isOpen);  // created closed
  EXPECT_EQ(room.maxPlayers, 8);
  EXPECT_EQ(room.lobbyKeys, (std::vector<std::string>{"C0", "C1"}));
  // C0 carries the game mode, 1 for coop here and 2 for the pvp room below.
  EXPECT_EQ(room.properties.Get<std::int32_t>("C0", 0), 1);
  EXPECT_EQ(room.properties.Get<std::int32_t>("C1", 0), 1);  // the one coop difficulty of level 1
  EXPECT_FALSE(a->IsMessageQueueRunning());                  // until the gameplay start
  ASSERT_TRUE(h.StepUntil([&] { return Open(a); }));
  EXPECT_TRUE(a->IsMessageQueueRunning());

  // Pressed only once the first room is open, as a random join finds no closed room. Both press in
  // the same frame; the differing C0 keeps the pvp player out of the coop room.
  Play(b);
  Play(c);
  ASSERT_TRUE(h.StepUntil([&] { return InRoom(b) && InRoom(c); }));
  EXPECT_EQ(b->CurrentRoom()->name, a->CurrentRoom()->name);
  EXPECT_NE(c->CurrentRoom()->name, a->CurrentRoom()->name);
  EXPECT_EQ(c->CurrentRoom()->properties.Get<std::int32_t>("C0", 0), 2);
  // The joiner gets the master's initialisation event.
  ASSERT_TRUE(
      h.StepUntil([&] { return b.In([] { return orvane::gralmok::testing::SceneLoaded("EmptyWorld"); }); }));
  h.Step(1);  // the event is applied and delivery resumed a frame after the world is in
  EXPECT_TRUE(b->IsMessageQueueRunning());
}

TEST(ConnectionFlow, PlayersWhoLookWithinSecondsOfEachOtherUnderLossAndDelayMeetInOneRoom) {
  // When each presses play, in seconds after all are connected. The first
  // room is closed while its maker loads the gameplay scene; with a fifth
  // of the packets lost and a fifth of a second each way, the others used
  // to find no open room and each make one of their own.
  const struct {
    const char* what;
    std::vector<double> pressAt;
  } cases[] = {{"all together", {0, 0, 0, 0}},
               {"a few seconds apart", {0, 0.4, 1.1, 2.6}},
               {"each as the one before is let in", {0, 0.25, 0.5, 0.75}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rooms::FaultDef lossy;
    lossy.loss = 0.2;
    lossy.latency = 0.2;
    ConnectionHarness h({"eu"}, lossy);
    // Plain pointers stay good while more clients are added, because the harness holds each client
    // in its own allocation.
    std::vector<GameClient*> players;
    for (int i = 0; i < 4; ++i) players.push_back(&h.AddClient("p" + std::to_string(i)));
    auto all = [&](bool (*test)(GameClient&)) {
      return std::all_of(players.begin(), players.end(), [&](GameClient* p) { return test(*p); });
    };
    // Twice the usual limit, since lost and late packets stretch the handshake.
    ASSERT_TRUE(h.StepUntil([&] { return all(Ready); }, 10));
    double t = 0;
    for (std::size_t next = 0; next < players.size();) {
      // The small tolerance keeps a press from slipping a frame when the summed frame times end a
      // hair below the wanted second. No frame is stepped after a press, so all players who are
      // due press together: in the first case all four at 0.
      if (t + 1e-9 >= c.pressAt[next]) {
        Play(*players[next++]);
        continue;
      }
      h.Step();
      t += ConnectionHarness::kDt;
    }
    ASSERT_TRUE(h.StepUntil([&] { return all(InRoom); }, 15));
    // Entering a room is not enough: two more seconds give a client time to drop out or move
    // before the rooms are compared.
    h.StepSeconds(2);
    for (GameClient* p : players) {
      ASSERT_TRUE(InRoom(*p));
      EXPECT_EQ((*p)->CurrentRoom()->name, (*players[0])->CurrentRoom()->name);
    }
    // Also catches a spare room left behind on the server, which comparing the players' room names
    // would miss.
    EXPECT_EQ(h.Rooms().Server().RoomCount(), 1u);
    EXPECT_EQ((*players[0])->CurrentRoom()->players.size(), 4u);
  }
}

TEST(ConnectionFlow, APressWhileConnectingJoinsOnceConnectedAndOnlyOnce) {
  ConnectionHarness h;
  GameClient& a = h.AddClient("a");
  h.Step();  // the start: connecting
  ASSERT_FALSE(Ready(a));
  int creates = 0;
  a.In([&] { return NetworkCallbacks::Instance()->CreatedRoom.Add([&] { ++creates; }); });
  Play(a);
  EXPECT_TRUE(a.Flow().WaitingForConnection());
  ASSERT_TRUE(h.StepUntil([&] { return InRoom(a); }));
  const std::string name = a->CurrentRoom()->name;
  // Repeats the connected event by hand. Had the remembered press not been used up by the first
  // one, the flow would look for a room again and change the count or the name.
  a.In([] {
    NetworkCallbacks::Instance()->ConnectedToMaster.Invoke();
    return 0;
  });
  h.StepSeconds(1.0);
  EXPECT_EQ(creates, 1);
  ASSERT_TRUE(InRoom(a));
  EXPECT_EQ(a->CurrentRoom()->name, name);
}

TEST(ConnectionFlow, DisconnectsScheduleOneReconnectAtOnceAfterAGoodConnectionAndLaterAfterAFailure) {
  ConnectionHarness h;
  GameClient& a = h.AddClient("a");
  ASSERT_TRUE(h.StepUntil([&] { return Ready(a); }));
  logging::Capture capture;
  auto* connector = a.In([] { return NetworkFacade::GetConnector(); });
  // Two disconnects arrive before any frame runs, yet only one reconnect may follow. The client
  // had reached the master server, so that one comes in the very next frame.
  a.In([] {
    NetworkCallbacks::Instance()->DisconnectedFromService.Invoke();
    NetworkCallbacks::Instance()->DisconnectedFromService.Invoke();
    return 0;
  });
  EXPECT_TRUE(connector->ReconnectScheduled());
  h.Step();
  EXPECT_EQ(capture.Count("Trying to reconnect"), 1u);
  EXPECT_FALSE(connector->ReconnectScheduled());

  // No master server since: the next attempt waits.
  a.In([] {
    NetworkCallbacks::Instance()->FailedToConnectToService.Invoke(rooms::DisconnectCause::ClientTimeout);
    return 0;
  });
  // Brackets the delay after a failure at about two seconds: nothing after 114 frames (1.9 s), an
  // attempt by frame 126 (2.1 s).
  h.StepSeconds(1.9);
  EXPECT_EQ(capture.Count("Trying to reconnect"), 1u);
  h.StepSeconds(0.2);
  EXPECT_EQ(capture.Count("Trying to reconnect"), 2u);
}

TEST(ConnectionFlow, ConnectingToARegionWhileConnectedEndsInThatRegion) {
  ConnectionHarness h({"eu", "us"});
  GameClient& a = h.AddClient("a");
  a.In([] {
    auto regions = std::make_shared<orvane::gralmok::NetworkRegionConfig>();
    regions->AvailableRegions = {"eu", "us"};
    orvane::gralmok::GameConfigManager::Instance()->Set(regions);
    return 0;
  });
  ASSERT_TRUE(h.StepUntil([&] { return Ready(a); }));
  // The test does not rely on which region is picked first; it just asks for the other one.
  const std::string other = a->CurrentRegion() == "eu" ? "us" : "eu";
  a.In([&] {
    NetworkFacade::Connect(other);
    return 0;
  });
  // The region is part of the condition because the old connection may still count as ready when
  // the first check runs, before any frame.
  ASSERT_TRUE(h.StepUntil([&] { return Ready(a) && a->CurrentRegion() == other; }));
}

TEST(ConnectionFlow, FocusLossInARoomDisconnectsAndReconnects) {
  ConnectionHarness h;
  GameClient& a = h.AddClient("a");
  ASSERT_TRUE(h.StepUntil([&] { return Ready(a); }));
  SetFocused(a, false);  // outside a room: nothing
  SetFocused(a, true);
  h.Step();
  EXPECT_TRUE(Ready(a));
  Play(a);
  ASSERT_TRUE(h.StepUntil([&] { return Open(a); }));
  // No frame runs before the next two checks: the reason is recorded and the connection dropped
  // within the focus change itself.
  SetFocused(a, false);
  EXPECT_EQ(a.Rooms().leaveRoomReason(), LeaveRoomReason::FocusLost);
  EXPECT_FALSE(Ready(a));
  // The client connects again by itself but does not go back into the room; it only keeps the
  // possibility to do so.
  ASSERT_TRUE(h.StepUntil([&] { return !InRoom(a) && Ready(a); }));
  EXPECT_TRUE(a.Rooms().IsReconnectPossible());
}

// The phone that gave up leaves with its own flag locked; the room stays
// open to the players inside and the next one to come.
TEST(ConnectionFlow, APhoneWithoutTheInitialisationEventLeavesAndTheRoomStaysOpen) {
  ConnectionHarness h;
  GameClient& a = h.AddClient("a");
  GameClient& b = h.AddClient("b");
  GameClient& c = h.AddClient("c");
  // The master stays silent, and b waits one second without asking again. The harness reads these
  // values when it creates the gameplay start, so they must be set before the client enters a
  // room.
  a.sendsInitEvent = false;
  b.initEventTime = 1.0f;
  b.initEventRequests = 0;
  ASSERT_TRUE(h.StepUntil([&] { return Ready(a) && Ready(b) && Ready(c); }));
  Play(a);
  ASSERT_TRUE(h.StepUntil([&] { return Open(a); }));
  Play(b);
  ASSERT_TRUE(h.StepUntil([&] { return InRoom(b); }));
  // By now the one-second wait has run out, but b is still inside for a moment with the reason
  // already set. Half a second later it must be out, so the departure falls between 1.3 and 1.8
  // seconds.
  h.StepSeconds(1.3);
  EXPECT_TRUE(InRoom(b));
  EXPECT_TRUE(b.Rooms().Locked());
  EXPECT_EQ(b.Rooms().leaveRoomReason(), LeaveRoomReason::Error);
  EXPECT_TRUE(b->CurrentRoom()->isOpen) << "the room is not closed for the others";
  h.StepSeconds(0.5);
  EXPECT_FALSE(InRoom(b));
  EXPECT_EQ(b.Rooms().leaveRoomReason(), LeaveRoomReason::Error);
  h.StepSeconds(1.0);
  EXPECT_TRUE(a->CurrentRoom()->isOpen);
  Play(c);
  ASSERT_TRUE(h.StepUntil([&] { return InRoom(c); }));
  EXPECT_EQ(c->CurrentRoom()->name, a->CurrentRoom()->name) << "the next player comes into the same room";
}

TEST(ConnectionFlow, TheNewMasterReopensAClosedRoomUnlessItIsLocked) {
  ConnectionHarness h;
  GameClient& a = h.AddClient("a");
  GameClient& b = h.AddClient("b");
  ASSERT_TRUE(h.StepUntil([&] { return Ready(a) && Ready(b); }));
  Play(a);
  ASSERT_TRUE(h.StepUntil([&] { return Open(a); }));
  Play(b);
  ASSERT_TRUE(h.StepUntil([&] { return InRoom(b); }));
  // The lock is a's own flag. It stays master, so for the five seconds below neither client may
  // open the room: a is locked and b is not in charge.
  a.In([] {
    NetworkFacade::SetRoomLocked(true);
    return 0;
  });
  h.StepSeconds(5.0);
  EXPECT_FALSE(b->CurrentRoom()->isOpen);  // b is no master; a is locked
  a.In([] {
    NetworkFacade::LeaveRoom();
    return 0;
  });
  // Leaving hands the master role to b, whose own flag was never locked, so b reopens the room
  // within the 4.5 seconds allowed.
  ASSERT_TRUE(h.StepUntil([&] { return b->IsMasterClient(); }));
  ASSERT_TRUE(h.StepUntil([&] { return Open(b); }, 4.5));
}

TEST(ConnectionFlow, OfflineRandomJoinAndRejoinFailAtOnceAndCreatingWorks) {
  ConnectionHarness h;
  ConnectionHarness::ClientOptions o;
  o.connect = false;
  GameClient& a = h.AddClient("a", o);
  // Keeps the harness from putting a gameplay start into the room; only the joining and creating
  // matter here.
  a.gameplayStart = false;
  ASSERT_TRUE(a->SetOfflineMode(true));
  h.Step();
  a.In([&] {
    a.Flow().TryRejoin();
    return 0;
  });
  ASSERT_TRUE(a.ShownErrorPopup());  // an unknown error, with its retry
  EXPECT_TRUE(a.ShownErrorPopup()->query);
  Play(a);  // fails at once, so a room is made
  h.Step();
  EXPECT_TRUE(InRoom(a));
}

TEST(ConnectionFlow, WatchdogsCutUnansweredRequestsOnRealTime) {
  ConnectionHarness h;
  ConnectionHarness::ClientOptions o;
  // Raises the client's own time limits far beyond the test's length, so that only the watchdogs
  // can end the unanswered requests.
  o.tweak = [](rooms::ClientDef& def) {
    def.connectTimeout = 1000;
    def.probeTimeout = 1000;
    def.timeout = 1000;
  };
  GameClient& a = h.AddClient("a", o);
  // At a quarter speed, 46 seconds are just 11.5 of game time. The message still has to come
  // between 44 and 46 unscaled seconds, so a watchdog counting game time would be far too late.
  a.world->GetTime().timeScale = 0.25f;
  h.Rooms().Network().Cut("a");
  logging::Capture capture;
  h.StepSeconds(44.0);
  EXPECT_EQ(capture.Count("did not respond"), 0u);
  h.StepSeconds(2.0);
  EXPECT_EQ(capture.Count("The network service did not respond"), 1u);  // once, not every frame

  ConnectionHarness h2;
  GameClient& b = h2.AddClient("b", o);
  ASSERT_TRUE(h2.StepUntil([&] { return Ready(b); }));
  // The opposite check: at triple speed a ten-second limit on game time would run out after about
  // 3.3 seconds. The message must stay away until 9.5 and be there by 10.5.
  b.world->GetTime().timeScale = 3.0f;
  // Cut only after the client is ready, so that the room request goes unanswered rather than the
  // connect.
  h2.Rooms().Network().Cut("b");
  Play(b);
  h2.StepSeconds(9.5);
  EXPECT_EQ(capture.Count("The room service did not respond"), 0u);
  h2.StepSeconds(1.0);
  EXPECT_EQ(capture.Count("The room service did not respond"), 1u);
}

}  // namespace
}  // namespace nettest
