/*
 * Checks that the mediator hands the configured rate to the room client's send and serialization
 * rates on a world step, and leaves the client alone while disabled.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/network/NetworkSendRateMediator.hpp"
#include "orvane/network/NetworkSendRateManager.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {
namespace {

TEST(SendRateMediatorTest, TheManagersRateReachesTheClientNextFrameAndStaysWhenDisabled) {
  engine::World world;
  rooms::RoomClient client;
  client.AttachToWorld(world);
  engine::World::Scope scope(world);
  engine::Object* o = engine::Object::Create("rates");
  o->SetActive(false);
  o->AddComponent<network::NetworkSendRateManager>();
  auto* mediator = o->AddComponent<NetworkSendRateMediator>();
  o->SetActive(true);
  world.Step(0.02f);
  EXPECT_EQ(client.SendRate(), 10);
  EXPECT_EQ(client.SerializationRate(), 10);
  network::NetworkConfig::Instance()->sendRate = 15;
  world.Step(0.02f);
  EXPECT_EQ(client.SendRate(), 15);
  EXPECT_EQ(client.SerializationRate(), 15);

  mediator->SetEnabled(false);
  // 33 differs from the configured 15, so a mediator that still wrote would be noticed.
  client.SetSendRate(33);
  world.Step(0.02f);
  EXPECT_EQ(client.SendRate(), 33);
  mediator->SetEnabled(true);
  world.Step(0.02f);
  EXPECT_EQ(client.SendRate(), 15);
  // Locals are destroyed in reverse order, so the client goes before its world and has to leave it
  // first.
  client.DetachFromWorld();
}

}  // namespace
}  // namespace orvane::gralmok
