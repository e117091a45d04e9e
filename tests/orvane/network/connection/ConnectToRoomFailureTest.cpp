// The room flow's answer to every way an attempt can fail: which popup, and
// what its confirm button does.
#include <gtest/gtest.h>

#include "ConnectionHarness.hpp"

namespace nettest {
namespace {

using orvane::gralmok::NetworkErrorPopupController;
using orvane::network::NetworkCallbacks;
using orvane::network::RoomErrorKind;
using orvane::network::RoomOperationFailure;

// What the confirm button is expected to do: with None it carries no action, with Rejoins it
// starts a new rejoin.
enum class Retry { None, Rejoins };

struct Row {
  const char* name;
  bool rejoin;
  bool connecting;  // the client is still connecting when play is pressed
  std::function<void()> provoke;
  RoomErrorKind kind;
  bool query;
  Retry retry;
  // Expected value of the flow's room-does-not-exist flag. It is raised only by code 32758 during
  // a rejoin; the same code during a random join leaves it down.
  bool roomGone = false;
};

// Raises the failure event by hand, so no server has to refuse anything. An empty code stands for
// a failure that arrives without one.
void Fail(engine::Callbacks<const RoomOperationFailure&>& event, std::optional<std::int16_t> code) {
  event.Invoke(RoomOperationFailure{code, "refused"});
}

TEST(ConnectToRoomFailures, EachCaseShowsItsPopupWithItsRetry) {
  // Looks the callbacks up anew at each call. Every row has its own world, and the provoking
  // lambdas run inside that world's scope, so an instance fetched once up here would not belong to
  // it.
  auto cb = [] { return NetworkCallbacks::Instance(); };
  auto connectFailed = [&] { cb()->FailedToConnectToService.Invoke(rooms::DisconnectCause::ClientTimeout); };
  auto createFailed = [&] { Fail(cb()->CreateRoomFailed, 32766); };
  auto full = [&] { Fail(cb()->JoinRoomFailed, 32765); };
  auto gone = [&] { Fail(cb()->JoinRoomFailed, 32758); };
  auto other = [&] { Fail(cb()->JoinRoomFailed, -3); };
  auto noArgument = [&] { Fail(cb()->JoinRoomFailed, std::nullopt); };
  using K = RoomErrorKind;
  // A random join answers every join failure with the same ConnectionFailed info popup and no
  // retry. A rejoin tells the codes apart: 32765 is a full room and may be tried again, 32758 is a
  // room that is gone and may not, and other codes or none count as a failed connection with a
  // retry. A failed creation looks the same in both flows.
  const Row rows[] = {
      {"disconnected, random", false, false, nullptr, K::ConnectionFailed, false, Retry::None},
      {"disconnected, rejoin", true, false, nullptr, K::ConnectionFailed, true, Retry::Rejoins},
      {"connect failed, random", false, true, connectFailed, K::ConnectionFailed, false, Retry::None},
      {"connect failed, rejoin", true, true, connectFailed, K::ConnectionFailed, true, Retry::Rejoins},
      {"creation failed, random", false, true, createFailed, K::RoomCreationError, false, Retry::None},
      {"creation failed, rejoin", true, true, createFailed, K::RoomCreationError, false, Retry::None},
      {"room full, random", false, true, full, K::ConnectionFailed, false, Retry::None},
      {"room full, rejoin", true, true, full, K::RoomFull, true, Retry::Rejoins},
      {"room gone, random", false, true, gone, K::ConnectionFailed, false, Retry::None},
      {"room gone, rejoin", true, true, gone, K::RoomDoesNotExist, false, Retry::None, true},
      {"other code, random", false, true, other, K::ConnectionFailed, false, Retry::None},
      {"other code, rejoin", true, true, other, K::ConnectionFailed, true, Retry::Rejoins},
      {"no argument, rejoin", true, true, noArgument, K::ConnectionFailed, true, Retry::Rejoins},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new harness for each row, so that no popup or flag from the row before can satisfy the
    // checks.
    ConnectionHarness h;
    ConnectionHarness::ClientOptions o;
    // Leaves out the component that connects at the first frame; the client stays disconnected
    // unless the row connects it below.
    o.connect = false;
    GameClient& c = h.AddClient("a", o);
    c.In([&] {
      // Never stepped: a connect stays under way.
      if (row.connecting) c->ConnectToRegion("eu", "0.0.1");
      auto& flow = *orvane::network::ConnectToRoomController::Instance();
      row.rejoin ? flow.TryRejoin() : flow.TryJoinRandomRoom();
      // While connecting, the attempt is only remembered and needs the provoked event to fail.
      // When disconnected it fails inside the call itself, which is why those rows have nothing to
      // provoke.
      EXPECT_EQ(flow.WaitingForConnection(), row.connecting);
      if (row.provoke) row.provoke();
      return 0;
    });
    const orvane::gralmok::PopupNameMap& map = *c.In([&] { return &c.Creator().PopupMap(); });
    const auto shown = c.ShownErrorPopup();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->query, row.query);
    if (row.query) {
      EXPECT_EQ(shown->type, NetworkErrorPopupController::QueryPopupType(map, row.kind));
    } else {
      EXPECT_EQ(shown->type, NetworkErrorPopupController::InfoPopupType(map, row.kind));
      EXPECT_EQ(shown->text, "template text") << "the room flow keeps the popup's own text";
    }
    EXPECT_FALSE(c.LoadingShown());
    EXPECT_EQ(c.Flow().RoomDoesNotExistOccured(), row.roomGone);
    EXPECT_EQ(shown->hasOk, row.retry == Retry::Rejoins);
    EXPECT_FALSE(shown->hasNo);
    if (row.retry != Retry::Rejoins) continue;
    c.PressOk();
    // A new rejoin: waiting for the connection again, or its popup again.
    if (row.connecting) {
      // The connect is still under way, so the second rejoin waits as the first did, with the
      // loading popup in place of the error.
      EXPECT_TRUE(c.Flow().WaitingForConnection());
      EXPECT_TRUE(c.LoadingShown());
      EXPECT_FALSE(c.ShownErrorPopup());
    } else {
      const auto again = c.ShownErrorPopup();
      ASSERT_TRUE(again);
      EXPECT_TRUE(again->query);
      EXPECT_TRUE(again->hasOk);
    }
  }
}

}  // namespace
}  // namespace nettest
