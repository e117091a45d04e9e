/*
 * Checks when a view can be found in a client's registry, which ids it takes in a room and who
 * owns it when there is no client. The registry tests call FindView after each change of id,
 * enabled state or registration, so a stale entry shows up as a non-null pointer. Tests that
 * create engine objects open a World::Scope first, on the client's own world where there is a
 * client.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace rooms {
namespace {

TEST(NetworkViewComponentTest, InTheClientsRegistryWhileEnabledAndUnderItsCurrentId) {
  roomstest::Harness h;
  roomstest::TestClient& c = h.AddClient("a");
  engine::World::Scope scope(*c.world);
  engine::Object* o = engine::Object::Create("view");
  // Kept inactive while the component is added and its fields are set, so the id 7 and group 12
  // are in place by the time activation registers the view.
  o->SetActive(false);
  auto* view = o->AddComponent<NetworkViewComponent>();
  view->viewId = 7;
  view->group = 12;
  o->SetActive(true);
  EXPECT_EQ(c->FindView(7), &view->View());
  EXPECT_EQ(view->Group(), 12);
  view->SetViewID(8);
  EXPECT_EQ(c->FindView(7), nullptr);
  EXPECT_EQ(c->FindView(8), &view->View());
  view->SetEnabled(false);
  EXPECT_EQ(c->FindView(8), nullptr);
  // Set while disabled, so the id must be picked up by the next enable.
  view->SetViewID(9);
  view->SetEnabled(true);
  EXPECT_EQ(c->FindView(9), &view->View());
  engine::DestroyImmediate(o);
  EXPECT_EQ(c->FindView(9), nullptr);
}

// Views of pooled characters leave the registry and come back under other
// ids, in the registry's kept entries: an id let go of finds nothing, even
// once another view took its entry, and an id already taken stays its
// first view's.
TEST(NetworkViewComponentTest, AnIdLetGoOfFindsNothingAfterAnotherViewTakesItsPlace) {
  roomstest::Harness h;
  roomstest::TestClient& c = h.AddClient("a");
  engine::World::Scope scope(*c.world);
  NetworkView a, b;
  a.SetViewId(7);
  c->RegisterView(a);
  c->UnregisterView(a);
  b.SetViewId(8);
  c->RegisterView(b);
  EXPECT_EQ(c->FindView(7), nullptr);
  EXPECT_EQ(c->FindView(8), &b);
  a.SetViewId(8);
  c->RegisterView(a);  // taken: refused with a log line
  EXPECT_EQ(c->FindView(8), &b);
  c->UnregisterView(b);
  EXPECT_EQ(c->FindView(8), nullptr) << "the refused view did not slip in";
  // No second RegisterView: a change of id is enough to bring in a view that was refused under its
  // former one.
  a.SetViewId(9);
  EXPECT_EQ(c->FindView(9), &a);
  EXPECT_EQ(c->FindView(7), nullptr);
}

TEST(NetworkViewComponentTest, ALocalPlayersViewTakesAnIdOfItsRangeInARoom) {
  roomstest::Harness h;
  roomstest::TestClient& c = h.AddClient("a");
  ASSERT_TRUE(h.Connect(c));
  c->CreateRoom("r", {});
  ASSERT_TRUE(h.StepUntil([&] { return c->InRoom(); }));
  engine::World::Scope scope(*c.world);
  engine::Object* o = engine::Object::Create("player");
  o->SetActive(false);
  o->AddComponent<NetworkViewComponent>()->allocateInRoom = true;
  o->SetActive(true);
  auto* view = o->GetComponent<NetworkViewComponent>();
  // Each actor has a block of 1000 ids: actor 1 gets 1001 here, and the copy below 1002.
  EXPECT_EQ(view->ViewID(), c->LocalActor() * 1000 + 1);
  EXPECT_EQ(view->OwnerActorNr(), c->LocalActor());
  EXPECT_TRUE(view->IsMine());
  engine::Object* copy = engine::Instantiate(*o, nullptr);
  EXPECT_EQ(copy->GetComponent<NetworkViewComponent>()->ViewID(), c->LocalActor() * 1000 + 2)
      << "a copy takes settings, not the id";
}

TEST(NetworkViewComponentTest, WithoutAClientThisDeviceOwnsWhatTheRoomOwns) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* view = engine::Object::Create("view")->AddComponent<NetworkViewComponent>();
  EXPECT_TRUE(view->IsMine());
  view->SetOwner(3);
  EXPECT_FALSE(view->IsMine());
}

}  // namespace
}  // namespace rooms
