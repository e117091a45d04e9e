/*
 * Checks which arrivals and departures of player characters the feed writes into the chat on one
 * phone of a simulated room. AddPlayer and Remove create and destroy characters in Alice's world,
 * the feed passes its lines through the chat mediator to the view, and Lines and Last read them
 * there. Time is measured from the feed's own start, because joins of players already in the room
 * stay quiet for the first five seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/ui/ChatMediator.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/game/ui/FeedController.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/network/PhonesInRoom.hpp"

namespace orvane::gralmok {
namespace {

// Alice's phone in a room with Bob, its feed started at the test's start.
class FeedControllerTest : public ::testing::Test {
 protected:
  FeedControllerTest() {
    // Bob is in the room before the feed exists, so he counts as already present and falls under
    // the quiet time.
    network::testing::PhonesInRoom(h_, {&a_, &b_}, {});
    engine::World::Scope scope(*a_.world);
    view_ = engine::Object::Create("view")->AddComponent<ChatView>();
    for (int i = 0; i < 6; ++i) {
      auto* slot = engine::Object::Create("line")->AddComponent<engine::ui::Text>();
      // Size 0 is set before the slot joins the view, so the lines carry no size tag.
      slot->fontSize = 0;
      view_->chatLines.emplace_back(slot);
    }
    ChatMediator::Instance()->chat = view_;
    feed_ = engine::Object::Create("feed")->AddComponent<FeedController>();
    h_.Step();
  }

  // A player character on Alice's phone owned by that actor.
  engine::Object* AddPlayer(int owner) {
    engine::World::Scope scope(*a_.world);
    engine::Object* o = engine::Object::Create("player");
    // Inactive until the view has its id and owner, so the character is never active without them.
    o->SetActive(false);
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    // The counter keeps ids apart when an owner gets several characters: owner 77 as the second
    // one gets 77002.
    view->SetViewID(owner * 1000 + (++views_));
    view->SetOwner(owner);
    o->AddComponent<common::NetworkCharacterCache>();
    o->SetActive(true);
    h_.Step();
    return o;
  }
  void Remove(engine::Object* o) {
    engine::World::Scope scope(*a_.world);
    engine::DestroyImmediate(o);
    h_.Step();
  }
  // From the test's start, on Alice's real-time clock.
  void StepTo(double seconds) {
    engine::World::Scope scope(*a_.world);
    const double until = feed_->startTime + seconds;
    while (a_.world->GetTime().realtimeSinceStartup < until) h_.Step();
  }
  // newestLine is an index and is -1 for an empty view, which gives 0 lines.
  int Lines() const { return view_->newestLine + 1; }
  // Needs at least one line, since -1 is no valid index. The tests assert the count first.
  std::string Last() const { return engine::ui::RichText::Strip(view_->chatLines[view_->newestLine]->text); }

  roomstest::Harness h_;
  roomstest::TestClient& a_ = h_.AddClient("alice");
  roomstest::TestClient& b_ = h_.AddClient("bob");
  ChatView* view_ = nullptr;
  FeedController* feed_ = nullptr;
  int views_ = 0;
};

TEST_F(FeedControllerTest, JoinsAfterTheFirstFiveSecondsAndEveryLeaveOfARemotePlayerAreShown) {
  const int bob = b_->LocalActor();
  StepTo(4.9);
  engine::Object* early = AddPlayer(bob);  // registered at the end of the next frame
  EXPECT_EQ(Lines(), 0);
  Remove(early);
  ASSERT_EQ(Lines(), 1) << "leave lines have no quiet time";
  EXPECT_EQ(Last(), "bob  left game");

  StepTo(5.1);
  engine::Object* late = AddPlayer(bob);
  ASSERT_EQ(Lines(), 2);
  EXPECT_EQ(Last(), "bob  joined game");
  Remove(late);
  EXPECT_EQ(Lines(), 3);
}

TEST_F(FeedControllerTest, APlayerWhoEntersAfterTheFeedStartedIsAnnouncedHoweverSoon) {
  roomstest::TestClient& carol = h_.AddClient("carol");
  ASSERT_TRUE(h_.Connect(carol));
  carol->JoinRoom("arena");
  // Waits for both sides: Carol must be in the room, and Alice's client must know her before her
  // character appears.
  ASSERT_TRUE(h_.StepUntil([&] { return carol->InRoom() && a_->FindPlayer(carol->LocalActor()); }));
  StepTo(1.0);
  // One second after the start, well inside the quiet time, so the line appears because Carol came
  // later than the feed.
  AddPlayer(carol->LocalActor());
  ASSERT_EQ(Lines(), 1);
  EXPECT_EQ(Last(), "carol  joined game");
  // Bob was there when the feed started: his character keeps quiet.
  AddPlayer(b_->LocalActor());
  EXPECT_EQ(Lines(), 1);
}

TEST_F(FeedControllerTest, TheOwnCharacterAndCharactersOfPlayersNotInTheRoomShowNothing) {
  // Past the quiet time, so silence can only come from who owns the character.
  StepTo(6.0);
  // Actor 77 is no player in this room. Each character is also removed, because leave lines have
  // no quiet time that could hide a mistake.
  for (const int owner : {a_->LocalActor(), 77}) {
    engine::Object* o = AddPlayer(owner);
    Remove(o);
    EXPECT_EQ(Lines(), 0) << owner;
  }
  // Switched off, the feed no longer listens.
  {
    engine::World::Scope scope(*a_.world);
    feed_->SetEnabled(false);
  }
  AddPlayer(b_->LocalActor());
  EXPECT_EQ(Lines(), 0);
}

}  // namespace
}  // namespace orvane::gralmok
