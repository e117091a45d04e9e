/*
 * Checks how team portals travel between phones: an opening and its break-off are replayed, while
 * an open portal is announced through the room, so that a late joiner can pick it up with its
 * running time. The fixture lets a and b enter at once and keeps c back for the late join.
 * Entering builds the missing character copies in the worlds of the phones present and then the
 * portal object, whose view id is the same on each phone.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/network/NetworkTeamPortalController.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Phones with the scene's team portals (view 3) and a copy of every player.
class NetworkTeamPortalControllerTest : public ::testing::Test {
 protected:
  NetworkTeamPortalControllerTest() {
    Enter(a_);
    Enter(b_);
  }

  // The first phone creates the room and later ones join it, so a must enter first. Copies are
  // made in both directions: when c joins a and b, its world gets a and b, then all three worlds
  // get c, which makes nine characters in total.
  void Enter(TestClient& phone) {
    EXPECT_TRUE(h_.Connect(phone));
    if (&phone == &a_)
      phone->CreateRoom("arena", {});
    else
      phone->JoinRoom("arena");
    EXPECT_TRUE(h_.StepUntil([&] { return phone->InRoom(); }));
    engine::World::Scope scope(*phone.world);
    network::NetworkCallbacks::Instance();
    for (TestClient* owner : inRoom_) Character(phone, *owner);
    inRoom_.push_back(&phone);
    for (TestClient* other : inRoom_) {
      engine::World::Scope otherScope(*other->world);
      Character(*other, phone);
    }
    engine::Object* o = engine::Object::Create("Portals");
    o->SetActive(false);
    o->AddComponent<rooms::NetworkViewComponent>()->viewId = 3;
    auto* portals = o->AddComponent<TeamPortalController>();
    portals->portalOpeningAction = "Actions/TeleportToSpawnArea";  // lasts a second
    // The characters here are given no team, so a's portal is the one of Team::none. Red is listed
    // for the test that writes a record by hand.
    portals->portalTeams = {Team::none, Team::red};
    o->AddComponent<NetworkTeamPortalController>();
    o->SetActive(true);
    h_.StepSeconds(0.2);
  }
  void Character(TestClient& phone, TestClient& owner) {
    engine::Object* c = engine::Object::Create("player");
    auto* view = c->AddComponent<rooms::NetworkViewComponent>();
    view->SetViewID(owner->LocalActor() * 1000 + 1);
    view->SetOwner(owner->LocalActor());
    // Keyed by the phone that shows the copy, then by the player who owns it.
    characters_[{&phone, &owner}] = c->AddComponent<common::NetworkCharacterCache>();
  }
  TeamPortalController& Portals(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    return *TeamPortalController::Instance();
  }
  common::CharacterCache* Of(TestClient& phone, TestClient& owner) { return characters_[{&phone, &owner}]; }

  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  TestClient& c_ = h_.AddClient("c");
  std::vector<TestClient*> inRoom_;
  std::map<std::pair<TestClient*, TestClient*>, common::CharacterCache*> characters_;
};

TEST_F(NetworkTeamPortalControllerTest, AnOpeningAndItsBreakOffReplayOnTheOtherPhone) {
  {
    engine::World::Scope scope(*a_.world);
    Portals(a_).OpenPortalAction(Of(a_, a_));
  }
  // The two waits of half a second together do not exceed the one-second opening, so the end seen
  // on b comes from the break-off and not from the opening running out.
  EXPECT_TRUE(h_.StepUntil([&] { return Portals(b_).IsOpening(Of(b_, a_)); }, 0.5));
  {
    engine::World::Scope scope(*a_.world);
    Portals(a_).InterruptPortalOpening(Of(a_, a_));
  }
  EXPECT_TRUE(h_.StepUntil([&] { return !Portals(b_).IsOpening(Of(b_, a_)); }, 0.5));
}

TEST_F(NetworkTeamPortalControllerTest, APortalOpensOnTheOpenerThroughTheRoomAndOnALateJoinerWithItsTime) {
  {
    engine::World::Scope scope(*a_.world);
    // The event is raised by hand, so no opening action has to run first.
    Portals(a_).PortalOpened.Invoke(Of(a_, a_));
    EXPECT_FALSE(Portals(a_).IsPortalOpen(Team::none)) << "the opener waits for the room's notice too";
  }
  EXPECT_TRUE(h_.StepUntil(
      [&] { return Portals(a_).IsPortalOpen(Team::none) && Portals(b_).IsPortalOpen(Team::none); }, 0.5));
  h_.StepSeconds(5.0);
  Enter(c_);
  EXPECT_TRUE(Portals(c_).IsPortalOpen(Team::none));
  EXPECT_NEAR(Portals(c_).PortalRunningTime(Team::none), Portals(a_).PortalRunningTime(Team::none), 0.3f);
  // A portal that started afresh on the joiner would stand near 0 here, not above 4.
  EXPECT_GT(Portals(c_).PortalRunningTime(Team::none), 4.0f);
}

TEST_F(NetworkTeamPortalControllerTest, APortalOfTheFutureOrPastItsTimeOpensNothing) {
  for (double offset : {+10.0, -31.0}) {
    engine::World::Scope scope(*b_.world);
    rooms::PropertyTable props;
    // The key is TPOpenTime followed by the team's name. The offsets put the opening 10 seconds
    // ahead of the server's clock or 31 seconds behind it, with a valid position and direction in
    // both cases.
    props.Set("TPOpenTimered", rooms::Value(b_->ServerTime() + offset));
    props.Set("TPPositionred", rooms::Value(glm::vec3(1, 0, 1)));
    props.Set("TPDirectionred", rooms::Value(glm::vec3(0, 0, 1)));
    b_->SetRoomProperties(props);
    h_.StepSeconds(0.5);
    EXPECT_FALSE(Portals(a_).IsPortalOpen(Team::red)) << offset;
  }
}

}  // namespace
}  // namespace orvane::gralmok
