/*
 * Drives a message bus on which handlers are registered under a name and signature, and a
 * broadcast of that name runs them. Free functions, lambdas and member functions are registered,
 * and the tests read back the call logs, the returned status or the listener count. The bus
 * belongs to the world whose scope is open, so the fixture opens one before the test body and no
 * registration carries over to the next test. Adding and removing return a status too, and it
 * reads as true on success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::common {
namespace {

class MessengerTest : public ::testing::Test {
 protected:
  engine::World world_;
  // Declared after world_, so it opens once the world exists and closes before the world is
  // destroyed.
  engine::World::Scope scope_{world_};
};

// Plain functions can't capture, so they reach the test's local vector through this pointer. It
// has to be set before a broadcast reaches them, because they don't check for null, and it is
// cleared before the vector goes out of scope.
std::vector<int>* gCalls = nullptr;  // written only by the free-function handlers below
void HandlerA() { gCalls->push_back(1); }
void HandlerB() { gCalls->push_back(2); }

struct NamedListener {
  std::vector<std::string> seen;
  void OnNamed(std::string name, int count) { seen.push_back(name + std::to_string(count)); }
};

TEST_F(MessengerTest, UnknownNameIsSilentByDefaultAndReportedWhenRequired) {
  EXPECT_TRUE(Messenger<>::Broadcast("nobody"));
  const MessengerStatus status = Messenger<>::Broadcast("nobody", MessengerMode::REQUIRE_LISTENER);
  EXPECT_EQ(status.error, MessengerError::BroadcastException);
  EXPECT_EQ(status.message, "Broadcasting message nobody but no listener found.");

  // The world's default mode applies to the forms without a mode.
  MessengerInternal::Current().SetDefaultMode(MessengerMode::REQUIRE_LISTENER);
  // No mode is passed here, so the error can only come from the default set just above. The same
  // kind of call without a mode succeeded at the top of the test.
  EXPECT_EQ(Messenger<int>::Broadcast("nobody", 3).error, MessengerError::BroadcastException);
}

TEST_F(MessengerTest, HandlersRunInOrderAndDuplicatesRunTwice) {
  std::vector<int> calls;
  gCalls = &calls;
  Messenger<>::AddListener("e", &HandlerA);
  Messenger<>::AddListener("e", &HandlerB);
  Messenger<>::AddListener("e", &HandlerA);
  Messenger<>::Broadcast("e");
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));

  // Removal takes the last occurrence; removing a never-added handler of the
  // right type is ignored.
  calls.clear();
  // Of the order 1, 2, 1 this drops the trailing 1 and leaves 1, 2. Dropping the first match
  // instead would leave 2, 1, so the next check tells the two apart.
  EXPECT_TRUE(Messenger<>::RemoveListener("e", &HandlerA));
  Messenger<>::Broadcast("e");
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  gCalls = nullptr;
}

TEST_F(MessengerTest, SignatureRulesOfANameAreKept) {
  std::vector<int> calls;
  gCalls = &calls;
  Messenger<>::AddListener("e", &HandlerA);

  // The name already holds a handler without arguments, so one taking an int is refused. The count
  // that follows stays at 1, which shows that the refused handler was not stored.
  const MessengerStatus wrongAdd = Messenger<int>::AddListener("e", [](int) {});
  EXPECT_EQ(wrongAdd.error, MessengerError::ListenerException);
  EXPECT_NE(wrongAdd.message.find("Attempting to add listener with inconsistent signature for event type e."),
            std::string::npos);
  EXPECT_EQ(MessengerInternal::Current().ListenerCount("e"), 1u);

  // A broadcast of another signature fails before any handler runs.
  const MessengerStatus wrongCast = Messenger<int>::Broadcast("e", 7);
  EXPECT_EQ(wrongCast.error, MessengerError::BroadcastException);
  EXPECT_EQ(wrongCast.message,
            "Broadcasting message e but listeners have a different signature than the broadcaster.");
  EXPECT_TRUE(calls.empty());

  // The unary plus turns the lambda into a plain function pointer. This handler was never added
  // either, yet the result is an error and not a quiet skip, because the signature differs from
  // the one the name holds.
  EXPECT_EQ(Messenger<int>::RemoveListener(
                "e", +[](int) {})
                .error,
            MessengerError::ListenerException);

  // Once the last handler is gone the name takes any signature.
  Messenger<>::RemoveListener("e", &HandlerA);
  EXPECT_FALSE(MessengerInternal::Current().HasListeners("e"));
  EXPECT_TRUE(Messenger<int>::AddListener("e", [](int) {}));
  gCalls = nullptr;
}

TEST_F(MessengerTest, RemovingFromUnknownNameIsReported) {
  const MessengerStatus status = Messenger<>::RemoveListener("ghost", &HandlerA);
  EXPECT_EQ(status.error, MessengerError::ListenerException);
  EXPECT_EQ(status.message,
            "Attempting to remove listener for type ghost but Messenger doesn't know about this event type.");
}

TEST_F(MessengerTest, MemberHandlersAreIdentifiedByObjectAndFunction) {
  NamedListener a, b;
  Messenger<std::string, int>::AddListener("named", &a, &NamedListener::OnNamed);
  // Both registrations use the same member function, so only the object tells them apart. Removing
  // the one for a must leave b's in place.
  Messenger<std::string, int>::AddListener("named", &b, &NamedListener::OnNamed);
  Messenger<std::string, int>::RemoveListener("named", &a, &NamedListener::OnNamed);
  Messenger<std::string, int>::Broadcast("named", "x", 2);
  EXPECT_TRUE(a.seen.empty());
  EXPECT_EQ(b.seen, (std::vector<std::string>{"x2"}));
}

TEST_F(MessengerTest, RepliesArriveRightAfterEachHandler) {
  std::vector<std::string> log;
  for (int i = 1; i <= 3; ++i) {
    // The loop variable is captured by value because the handlers run after the loop has ended.
    // Each returns an int, which makes it a function handler that only the replying form of
    // Broadcast calls.
    Messenger<int>::AddListener("ask", [&log, i](int base) {
      log.push_back("h" + std::to_string(i));
      return base + i;
    });
  }
  // With a base of 0 the handlers reply 1, 2 and 3. Handler and reply callback write to one log,
  // so the alternating h and r entries show that a reply is delivered before the next handler
  // starts.
  Messenger<int>::Broadcast<int>("ask", 0, [&](int r) { log.push_back("r" + std::to_string(r)); });
  EXPECT_EQ(log, (std::vector<std::string>{"h1", "r1", "h2", "r2", "h3", "r3"}));

  // The procedure form does not call function handlers.
  EXPECT_EQ(Messenger<int>::Broadcast("ask", 0).error, MessengerError::BroadcastException);
}

// Changes made by handlers during a broadcast apply from the next one on.
TEST_F(MessengerTest, ListenersChangedDuringBroadcastApplyFromNextBroadcast) {
  std::vector<std::string> calls;
  // The ids exist before the lambdas that capture them by reference. They are read only when the
  // handler runs, and by then both have been assigned.
  ListenerId selfId = 0, laterId = 0;
  selfId = Messenger<>::AddListener("e", [&] {
             calls.push_back("self");
             Messenger<>::RemoveListener("e", selfId);                        // removes itself
             Messenger<>::RemoveListener("e", laterId);                       // and one still to run
             Messenger<>::AddListener("e", [&] { calls.push_back("new"); });  // adds one
           }).id;
  laterId = Messenger<>::AddListener("e", [&] { calls.push_back("later"); }).id;

  Messenger<>::Broadcast("e");
  // "later" still runs although its registration was removed a moment earlier, and "new" stays out
  // although it was just added.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}));
  calls.clear();
  Messenger<>::Broadcast("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(MessengerTest, LastListenerRemovedDuringBroadcastKeepsTheSnapshotAlive) {
  int calls = 0;
  ListenerId first = 0;
  first = Messenger<int>::AddListener("e", [&](int) {
            ++calls;
            Messenger<int>::RemoveListener("e", first);
          }).id;
  Messenger<int>::AddListener(
      "e", +[](int) {});
  Messenger<int>::RemoveListener(
      "e", +[](int) {});  // a different lambda: not registered, ignored
  // Two handlers remain: the counting one and the empty function pointer.
  EXPECT_EQ(MessengerInternal::Current().ListenerCount("e"), 2u);
  Messenger<int>::Broadcast("e", 1);
  Messenger<int>::Broadcast("e", 1);
  // The first broadcast runs the counting handler, which removes itself while it is being called.
  // The second finds only the empty one, so the count stays at 1.
  EXPECT_EQ(calls, 1);
}

TEST(MessengerWorlds, EachWorldHasItsOwnBus) {
  engine::World a, b;
  int heardInA = 0;
  {
    engine::World::Scope s(a);
    Messenger<>::AddListener("ping", [&] { ++heardInA; });
  }
  {
    // REQUIRE_LISTENER turns an unheard broadcast into an error. Without it the call would succeed
    // in world b and say nothing about whether the handler from world a is visible there.
    engine::World::Scope s(b);
    EXPECT_FALSE(Messenger<>::Broadcast("ping", MessengerMode::REQUIRE_LISTENER));
  }
  {
    engine::World::Scope s(a);
    Messenger<>::Broadcast("ping");
  }
  EXPECT_EQ(heardInA, 1);
}

}  // namespace
}  // namespace orvane::common
