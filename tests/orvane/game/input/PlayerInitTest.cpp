#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::gralmok {
namespace {

TEST(PlayerInit, AnnouncementsMakeOneRemoteCharacterPerViewAndTruncatedOnesAreDropped) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* manager = engine::Object::Create("Init")->AddComponent<PlayerInitManager>();
  PlayerInitRecord record;
  record.ownerId = 2;
  record.viewId = 2001;
  record.position = {3, 0, 4};
  record.gender = 1;
  record.name = "Fox";
  record.skin = "BasicSkin";
  std::vector<std::uint8_t> bytes(record.Size());
  ASSERT_TRUE(record.Write(bytes, 0));

  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, bytes, 2);
  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, bytes, 2);  // the same frame
  world.Step(0.02f);
  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, bytes, 2);  // registered by now
  manager->OnNetworkEvent(7, bytes, 2);                                        // another event
  logging::Capture capture;
  manager->OnNetworkEvent(PlayerInitManager::kPlayerInitEventCode, std::span(bytes).first(bytes.size() - 1),
                          2);
  EXPECT_TRUE(capture.Contains("cut short"));
  world.Step(0.02f);

  std::vector<common::CharacterCache*> remote;
  for (common::CharacterCache* c : common::CharacterCaches::Instance()->PlayerCaches())
    if (!c->IsMine()) remote.push_back(c);
  ASSERT_EQ(remote.size(), 1u);
  common::CharacterCache* fox = manager->FindCharacterByViewID(2001);
  ASSERT_EQ(fox, remote[0]);
  EXPECT_NEAR(fox->GetTransform().Position().x, 3.0f, 0.01f);
  PlayerRPGController* controller = fox->GetComponent<PlayerInfo>()->playerRPGController();
  ASSERT_NE(controller, nullptr);
  EXPECT_NE(controller, &PlayerSaveManager::Instance()->GetMainPlayerRPGController()) << "its own controller";
  EXPECT_EQ(controller->Level(), 1);
  EXPECT_EQ(controller->GetPlayerSetup()->Name(), "Fox");
  EXPECT_EQ(controller->GetPlayerSetup()->Gender(), 1);
  EXPECT_EQ(controller->GetPlayerSetup()->SelectedSkin(), "BasicSkin");
}

}  // namespace
}  // namespace orvane::gralmok
