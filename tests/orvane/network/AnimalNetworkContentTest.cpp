/*
 * Loads the Arena scene into a fresh world, lets it start with one zero-length step, and checks
 * how its networking objects are wired: what the low-rate sync manager holds and in which order,
 * and the two timings of the ownership manager. No room is joined, so the checks rest on the scene
 * and its start-up alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/network/NPCOwnershipManager.hpp"
#include "orvane/network/NetworkLowRateSyncManager.hpp"
#include "orvane/network/NetworkPlayerLowRateSync.hpp"
#include "orvane/network/NetworkVNPCSync.hpp"

namespace orvane::network {
namespace {

// The Arena sends the far players' positions first and the animals' state
// second, the same ids on every phone, and has an ownership manager.
TEST(AnimalNetworkContentTest, TheArenaSyncsAnimalStateAfterPlayersAndManagesOwnership) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ProjectSettings::Load(world);
  engine::Scenes::Of(world).Load("Arena");
  world.Step(0.0f);
  engine::Object* sync = engine::FindObject("NetworkSync");
  ASSERT_NE(sync, nullptr);
  auto* manager = sync->GetComponent<NetworkLowRateSyncManager>();
  ASSERT_NE(manager, nullptr);
  // Asserted rather than expected, so that a missing entry ends the test before the indexing below
  // reads past the end.
  ASSERT_EQ(manager->registeredBehaviours.size(), 2u);
  EXPECT_EQ(manager->registeredBehaviours[0].Result(),
            static_cast<INetworkSerializable*>(sync->GetComponent<NetworkPlayerLowRateSync>()));
  EXPECT_EQ(manager->registeredBehaviours[1].Result(),
            static_cast<INetworkSerializable*>(sync->GetComponent<NetworkVNPCSync>()));
  EXPECT_TRUE(NPCOwnershipManager::hasInstance());
  EXPECT_FLOAT_EQ(NPCOwnershipManager::Instance()->refreshDelay, 2.0f);
  EXPECT_FLOAT_EQ(NPCOwnershipManager::Instance()->forceOwnershipTime, 5.0f);
}

}  // namespace
}  // namespace orvane::network
