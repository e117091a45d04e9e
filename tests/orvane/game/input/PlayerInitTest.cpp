/*
 * Covers how a player's character comes to exist on each phone. The first test feeds serialized
 * records straight into the manager's event handler, without a room, and checks repeats, foreign
 * event codes and a shortened buffer. The second runs two clients in a real room: one creates its
 * local player, the other waits until the announcement has produced a remote copy, and both ends
 * are compared. Every client has a world of its own, so the matching scope must be open whenever
 * its objects or singletons are used.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

TEST(PlayerInit, AnnouncementsMakeOneRemoteCharacterPerViewAndTruncatedOnesAreDropped) {
  engine::World world;
  engine::World::Scope scope(world);
  // The layers are named by hand because the test later reads the character's layer back by name.
  for (auto [index, name] : {std::pair{12, "Player"}, {13, "Ally"}, {14, "Enemy"}})
    world.Layers().SetLayerName(index, name);
  auto* manager = engine::Object::Create("Init")->AddComponent<PlayerInitManager>();
  PlayerInitRecord record;
  record.ownerId = 2;
  // View ids hold the owner in the thousands: owner 2 with its first view gives 2 * 1000 + 1 =
  // 2001.
  record.viewId = 2001;
  record.position = {3, 0, 4};
  record.gender = 1;
  record.name = "Fox";
  record.skin = "BasicSkin";
  // The buffer has exactly the record's size, so dropping a single byte further down is enough to
  // make it incomplete.
  std::vector<std::uint8_t> bytes(record.Size());
  ASSERT_TRUE(record.Write(bytes, 0));

  // Three intact deliveries of one view id follow, two before the world steps and one after, so a
  // repeat has to be recognised both before and after the character is registered.
  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, bytes, 2);
  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, bytes, 2);  // the same frame
  world.Step(0.02f);
  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, bytes, 2);  // registered by now
  manager->OnNetworkEvent(7, bytes, 2);                                        // another event
  // Capture begins just before the shortened record, so the message found can only come from this
  // last delivery.
  logging::Capture capture;
  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, std::span(bytes).first(bytes.size() - 1),
                          2);
  EXPECT_TRUE(capture.Contains("cut short"));
  world.Step(0.02f);

  std::vector<common::CharacterCache*> remote;
  for (common::CharacterCache* c : common::CharacterCaches::Instance()->PlayerCaches())
    if (!c->IsMine()) remote.push_back(c);
  // Despite the repeats exactly one character that is not the local player's may exist. The assert
  // also guards the access to the first element below.
  ASSERT_EQ(remote.size(), 1u);
  common::CharacterCache* fox = manager->FindCharacterByViewID(2001);
  ASSERT_EQ(fox, remote[0]);
  EXPECT_NEAR(fox->GetTransform().Position().x, 3.0f, 0.01f);
  EXPECT_EQ(world.Layers().LayerToName(fox->GetObject().Layer()), "Ally") << "no teams outside a room";
  PlayerRPGController* controller = fox->GetComponent<PlayerInfo>()->playerRPGController();
  ASSERT_NE(controller, nullptr);
  // A remote character sharing the main controller would write its name, skin and progress over
  // the local player's own.
  EXPECT_NE(controller, &PlayerSaveManager::Instance()->GetMainPlayerRPGController()) << "its own controller";
  EXPECT_EQ(controller->Level(), 1);
  EXPECT_EQ(controller->GetPlayerSetup()->Name(), "Fox");
  EXPECT_EQ(controller->GetPlayerSetup()->Gender(), 1);
  EXPECT_EQ(controller->GetPlayerSetup()->SelectedSkin(), "BasicSkin");
}

TEST(PlayerInit, TheLocalPlayerIsAnnouncedToTheRoomAndLateOrOrphanAnnouncementsAreHandled) {
  roomstest::Harness h;
  roomstest::TestClient& a = h.AddClient("a");
  roomstest::TestClient& b = h.AddClient("b");
  ASSERT_TRUE(h.MeetInOneRoom(a, b));
  std::map<roomstest::TestClient*, PlayerInitManager*> managers;
  for (auto* phone : {&a, &b}) {
    // Objects are created in the world whose scope is open, so each phone gets its manager in its
    // own world.
    engine::World::Scope scope(*phone->world);
    for (auto [index, name] : {std::pair{12, "Player"}, {13, "Ally"}, {14, "Enemy"}})
      phone->world->Layers().SetLayerName(index, name);
    managers[phone] = engine::Object::Create("Init")->AddComponent<PlayerInitManager>();
  }

  common::CharacterCache* mine = nullptr;
  {
    engine::World::Scope scope(*a.world);
    PlayerRPGController& main = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
    // Name and skin are set before the player is initialized, because that call takes them from
    // here: the nickname in the room is checked below, and the name reaches the other phone.
    main.GetPlayerSetup()->SetName("Ann");
    main.GetPlayerSetup()->SetSelectedSkin("BasicSkin");
    mine = managers[&a]->InitializeMyPlayer();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetObject().Name(), "Player");
    EXPECT_EQ(a.world->Layers().LayerToName(mine->GetObject().Layer()), "Player");
    EXPECT_EQ(mine->GetComponent<PlayerInfo>()->playerRPGController(), &main);
    EXPECT_EQ(a->LocalPlayer()->nickname, "Ann");
  }
  const int viewId = mine->GetComponent<rooms::NetworkViewComponent>()->ViewID();
  // Integer division drops the view's own number, so 1001 / 1000 gives actor 1.
  EXPECT_EQ(viewId / 1000, a->LocalActor()) << "a view of the owner's own range";

  common::CharacterCache* remote = nullptr;
  // The announcement needs some network steps to arrive. The scope is opened inside the condition
  // because the lookup has to run in b's world, while the harness steps both clients.
  ASSERT_TRUE(h.StepUntil([&] {
    engine::World::Scope scope(*b.world);
    remote = managers[&b]->FindCharacterByViewID(viewId);
    return remote != nullptr;
  }));
  engine::World::Scope scope(*b.world);
  EXPECT_FALSE(remote->IsMine());
  EXPECT_EQ(remote->GetComponent<PlayerInfo>()->playerSetup()->Name(), "Ann");
  // Both ends build the character from the player data: its model, its sizes
  // and with them the reach of its automatic attack.
  for (common::CharacterCache* c : {mine, remote}) {
    auto* initializer = c->GetComponent<common::CharacterInitializer>();
    // The loop runs over the owner's character and its copy, so data missing on either side fails
    // here.
    ASSERT_NE(initializer, nullptr);
    EXPECT_NE(initializer->CharacterData(), nullptr);
    EXPECT_NE(initializer->ModelRoot(), nullptr);
    EXPECT_GT(c->GetComponent<GralSkillController>()->attackRange, 0.0f);
  }
  EXPECT_EQ(b->FindPlayer(a->LocalActor())->nickname, "Ann");

  // An announcement whose player has left the room makes nothing.
  PlayerInitRecord orphan;
  // No actor 77 is in this room. The view id still fits that owner's range, which leaves the
  // absent player as the reason for the null result.
  orphan.ownerId = 77;
  orphan.viewId = 77001;
  EXPECT_EQ(managers[&b]->InitializeOtherPlayer(orphan), nullptr);
}

}  // namespace
}  // namespace orvane::gralmok
