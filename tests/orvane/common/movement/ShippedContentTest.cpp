/*
 * Loads the Arena scene and the shipped character templates into a world of its own for each test,
 * and checks that the movers work as configured there. The fixture places the player at the origin
 * and the wolf 6 ahead of it, and RunFor() advances the world in steps of 0.02 seconds. The tests
 * steer through the controllers' input and judge the resulting positions, contacts and log
 * entries.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/movement/CustomCollisionHandler.hpp"
#include "orvane/common/movement/PhysicsMovementController.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "tests/orvane/common/characters/PlacedCharacter.hpp"

namespace orvane::common {
namespace {

// The Arena and the movers of the shipped templates.
class ShippedContentTest : public ::testing::Test {
 protected:
  ShippedContentTest() : scope_(world_) {
    gralmok::EnsureFightingComponents();
    engine::ProjectSettings::Load(world_);
    engine::Scenes::Of(world_).Load("Arena");
    world_.Step(0.0f);
    orvane::testing::PlaceCharacter("Player", {0, 0.05f, 0});
    orvane::testing::PlaceCharacter("Wolf", {0, 0.05f, 6});
    world_.Step(0.02f);
  }
  void RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest step count, since a quotient just under 50 would otherwise
    // lose a step.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world_.Step(0.02f);
  }

  // Declared before scope_, which refers to it and so has to be built after it and destroyed
  // before it.
  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(ShippedContentTest, TheRigidBodyCharacterStandsWalksAndStopsAtAWall) {
  // Capturing starts before the template is instantiated, so complaints about its components are
  // caught too.
  logging::Capture capture;
  engine::Object* o = engine::InstantiateTemplate("Characters/PhysicsCharacter");
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(capture.Contains("unknown component type"));
  o->GetTransform().SetPosition({-10, 0.5f, -10});
  auto* mover = o->GetComponent<PhysicsMovementController>();
  ASSERT_NE(mover, nullptr);
  ASSERT_EQ(mover->groundProbes.size(), 3u);
  // A probe entry can exist without leading to an object, so the count alone would not show that
  // the reference resolves.
  EXPECT_NE(mover->groundProbes[0].Get(), nullptr);
  RunFor(1.0f);
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_NEAR(o->GetTransform().Position().y, 0.0f, 0.1f) << "on its feet on the floor";

  mover->SetInput({-1, 0}, 0.0f, true);  // towards the west wall at x = -19.5
  // From x = -10 the walker has to cover at least 8.5 in these three seconds to pass the first
  // check.
  RunFor(3.0f);
  EXPECT_LT(o->GetTransform().Position().x, -18.5f);
  EXPECT_GT(o->GetTransform().Position().x, -19.1f) << "held by the wall";
  EXPECT_FALSE(capture.Contains(logging::Level::Warn, "Unsupported collider type"));
}

TEST_F(ShippedContentTest, ThePlayerIsKeptOutOfTheWolf) {
  CharacterCache* player = CharacterCaches::Instance()->GetPlayerCache();
  ASSERT_NE(player, nullptr);
  auto* handler = player->GetObject().GetComponent<CustomCollisionHandler>();
  ASSERT_NE(handler, nullptr);
  CharacterCache* wolf = CharacterCaches::Instance()->NPCCaches()[0];
  // The wolf has no handler, so the distance kept below comes from the player's side alone.
  EXPECT_EQ(wolf->GetObject().GetComponent<CustomCollisionHandler>(), nullptr);
  auto* walker = player->GetCachedComponent<CharacterMovementController>();
  walker->SetInput(1.0f, 0.0f);  // straight at the wolf, 6 ahead
  RunFor(2.0f);
  const glm::vec3 d = wolf->GetTransform().Position() - player->GetTransform().Position();
  const float flat = std::hypot(d.x, d.z);
  // Within the wolf's trigger (0.5 + 0.8) by more than the depth 0.1: the
  // wolf's trigger blocks the way towards it.
  EXPECT_GT(flat, 1.0f);
  // The radii add up to 1.3, and taking off the depth of 0.1 leaves 1.2 as the upper limit.
  EXPECT_LT(flat, 1.2f);
  ASSERT_EQ(handler->AppliedColliders().size(), 1u);
  EXPECT_TRUE(handler->AppliedColliders()[0]->GetTransform().IsChildOf(wolf->GetTransform()));
  // The input is still set, so a speed near zero means the movement is blocked, not released.
  EXPECT_NEAR(walker->Velocity().z, 0.0f, 0.05f);
}

TEST_F(ShippedContentTest, TheMarkerSpins) {
  engine::Object* marker = engine::FindObject("Marker");
  ASSERT_NE(marker, nullptr);
  const glm::vec3 before = marker->GetTransform().Forward();
  RunFor(1.0f);
  // A dot product of 0 means a right angle; it would be the same for a quarter turn the other way.
  EXPECT_NEAR(glm::dot(before, marker->GetTransform().Forward()), 0.0f, 0.05f) << "a quarter turn";
}

}  // namespace
}  // namespace orvane::common
