/*
 * Names layers and ignores a pair through one side, the world's objects or its physics, and reads
 * the result back through the other, which works only if both use the same table.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {
namespace {

TEST(SharedLayers, ObjectsAndPhysicsReadTheWorldsOneLayerTable) {
  World world;
  World::Scope scope(world);
  world.Objects().SetLayerName(9, "Obstacles");
  Physics& physics = Physics::Of(world);
  EXPECT_EQ(physics.Layers().NameToLayer("Obstacles"), 9);
  EXPECT_EQ(physics.GetMask({"Obstacles"}), 1u << 9);
  physics.Layers().SetLayerName(12, "Water");
  EXPECT_EQ(world.Objects().LayerFromName("Water"), 12);
  EXPECT_EQ(world.Objects().LayerName(12), "Water");
  // Set as (9, 12) but read as (12, 9), so the ignored pair has to hold in either order.
  physics.IgnoreLayerCollision(9, 12);
  EXPECT_FALSE(world.Layers().Collide(12, 9));
  // A physics world made on its own keeps a table of its own.
  PhysicsWorld standalone;
  EXPECT_EQ(standalone.Layers().NameToLayer("Water"), -1);
}

}  // namespace
}  // namespace engine
