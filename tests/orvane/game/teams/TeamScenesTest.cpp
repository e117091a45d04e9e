// The shipped scenes carry the team features' content.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/CoopSpawnController.hpp"
#include "orvane/game/teams/CoopSpawnerArea.hpp"
#include "tests/orvane/game/flow/GameplaySceneRun.hpp"

namespace orvane::gralmok {
namespace {

class TeamScenesTest : public ::testing::Test {
 protected:
  // The mode's world as the gameplay scene loads it: the arena, and in
  // cooperative play the hunting trail beside it.
  void Load(GameMode mode) {
    engine::ProjectSettings::Load(world_);
    testing::KeepGameMode(mode);
    engine::Scenes::Of(world_).Load("Arena");
    // Additive loading keeps the arena in the world beside the trail.
    if (mode == GameMode::coop) engine::Scenes::Of(world_).Load("Hunting", engine::LoadMode::Additive);
    // The world runs before a test searches it, so the loaded objects have had their first
    // updates.
    world_.Step(0.02f);
    world_.Step(0.02f);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(TeamScenesTest, HuntingStartsTheRedTeamAtOneSpawnerAndOffersThreeCheckpointsOfThree) {
  Load(GameMode::coop);
  std::vector<CoopSpawnController*> coop;
  engine::FindAll(coop);
  // The checks that follow index into the list, so a wrong count has to end the test here.
  ASSERT_EQ(coop.size(), 1u);
  EXPECT_EQ(coop[0]->team, Team::red);
  ASSERT_NE(coop[0]->defaultSpawnController.Get(), nullptr);
  ASSERT_EQ(coop[0]->spawnerAreas.size(), 3u);
  for (const auto& area : coop[0]->spawnerAreas) {
    // The area is dereferenced next, so a missing one must stop the test, while a missing spawner
    // below is just noted and the rest are still checked.
    ASSERT_NE(area.Get(), nullptr);
    ASSERT_EQ(area->spawnControllers.size(), 3u) << area->GetObject().Name();
    for (const auto& spawner : area->spawnControllers) EXPECT_NE(spawner.Get(), nullptr);
  }
  std::vector<TeamSpawnController*> spawners;
  engine::FindAll(spawners);
  // The arena is loaded here as well and has two team spawners in PvP; the count would be above
  // one if they were still found.
  EXPECT_EQ(spawners.size(), 1u) << "no den of another team";
}

TEST_F(TeamScenesTest, TheArenaHasGroundFartherThanAHundredFromBothDens) {
  Load(GameMode::pvp);
  std::vector<TeamSpawnController*> dens;
  engine::FindAll(dens);
  ASSERT_EQ(dens.size(), 2u);
  // A point 10 above the ground and 160 along z. The height counts in the distance to the dens
  // too.
  const glm::vec3 far{0.0f, 10.0f, 160.0f};
  for (TeamSpawnController* den : dens) EXPECT_GT(glm::distance(den->GetTransform().Position(), far), 100.0f);
  // From a height of 10, a ray of length 20 reaches down to -10, so it finds ground at any height
  // between. The name check makes sure that it is the far ground and not some other collider.
  const auto hit = engine::Physics::Of(world_).Raycast(far, {0.0f, -1.0f, 0.0f}, 20.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->GetObject().Name(), "FarGround");
}

}  // namespace
}  // namespace orvane::gralmok
