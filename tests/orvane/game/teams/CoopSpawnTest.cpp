/*
 * Checks how a cooperative player's checkpoint follows the areas entered, and when it falls back
 * or disappears. Updating the teams gives the character the default spawner and brings it there;
 * entering an area then swaps the checkpoint for one of that area's spawners without moving
 * anyone. Checkpoint and registration have to change together, so the tests look at the controller
 * and the spawners side by side. Calls into the game run inside the client's world scope, and the
 * room is stepped afterwards where a spawn or a team change has to take effect.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "engine/physics/SphereCollider.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/CoopSpawnController.hpp"
#include "orvane/game/teams/CoopSpawnerArea.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// A cooperative phone: a default spawner and an area of spawners A, B, C and
// an area without any.
class CoopSpawnTest : public ::testing::Test {
 protected:
  CoopSpawnTest() {
    // Objects are created in the current world, so the client's world is made current for the
    // whole setup.
    engine::World::Scope scope(*a_.world);
    defaultSpawner_ = Spawner({0, 0, 0});
    for (float x : {100.0f, 110.0f, 120.0f}) checkpoint_.push_back(Spawner({x, 0, 0}));
    area_ = engine::Object::Create("Area")->AddComponent<CoopSpawnerArea>();
    for (SpawnController* s : checkpoint_) area_->spawnControllers.emplace_back(s);
    emptyArea_ = engine::Object::Create("Empty")->AddComponent<CoopSpawnerArea>();
    engine::Object* o = engine::Object::Create("CoopSpawn");
    // Kept inactive until team, default spawner and areas are set, so the controller does not
    // become active half configured.
    o->SetActive(false);
    coop_ = o->AddComponent<CoopSpawnController>();
    coop_->team = Team::red;
    coop_->defaultSpawnController = engine::Ref<SpawnController>(defaultSpawner_);
    coop_->spawnerAreas = {engine::Ref<CoopSpawnerArea>(area_), engine::Ref<CoopSpawnerArea>(emptyArea_)};
    o->SetActive(true);
    me_ = room_.characters[{&a_, &a_}];
    me_->GetObject().AddComponent<engine::SphereCollider>();
    // Puts the character 300 units from the default spawner, so a later distance below 5 proves
    // that it was moved there.
    me_->GetTransform().SetPosition({0, 0, 300});
    TeamManager::Instance()->UpdateTeams();
    room_.h.StepSeconds(0.2);
  }
  SpawnController* Spawner(glm::vec3 at) {
    engine::Object* o = engine::Object::Create("Spawner");
    o->GetTransform().SetPosition(at);
    auto* spawner = o->AddComponent<SpawnController>();
    spawner->spawnAction = "Actions/SpawnPlayer";
    return spawner;
  }
  float DistanceTo(SpawnController* spawner) {
    return glm::distance(me_->GetTransform().Position(), spawner->GetTransform().Position());
  }
  void Enter(CoopSpawnerArea* area) {
    engine::World::Scope scope(*a_.world);
    // Calls the trigger handler directly with the character's collider, so entering an area needs
    // no movement or physics step.
    area->OnTriggerEnter(*me_->GetObject().GetComponent<engine::SphereCollider>());
  }

  // Declared before a_, whose initialiser uses the room to add the client.
  teamstest::TeamsRoom room_{GameMode::coop};
  TestClient& a_ = room_.Enter("a");
  SpawnController* defaultSpawner_ = nullptr;
  std::vector<SpawnController*> checkpoint_;
  CoopSpawnerArea* area_ = nullptr;
  CoopSpawnerArea* emptyArea_ = nullptr;
  CoopSpawnController* coop_ = nullptr;
  common::CharacterCache* me_ = nullptr;
};

TEST_F(CoopSpawnTest, CheckpointsMoveWithTheAreasAndForceSpawnGoesBackToTheDefault) {
  EXPECT_EQ(coop_->CheckpointOf(me_), defaultSpawner_);
  EXPECT_TRUE(defaultSpawner_->IsRegistered(me_));
  EXPECT_LT(DistanceTo(defaultSpawner_), 5.0f) << "spawned at the default spawner first";

  std::set<SpawnController*> picked;
  // The spawner is picked at random, so one entry proves little. With an even pick among three,
  // thirty entries miss at least one of them about once in 60,000 runs.
  for (int k = 0; k < 30; ++k) {
    Enter(area_);
    picked.insert(coop_->CheckpointOf(me_));
  }
  EXPECT_EQ(picked, std::set<SpawnController*>(checkpoint_.begin(), checkpoint_.end()));
  // Taking a checkpoint in the area must also end the registration at the old spawner.
  EXPECT_FALSE(defaultSpawner_->IsRegistered(me_));
  EXPECT_TRUE(coop_->CheckpointOf(me_)->IsRegistered(me_));
  EXPECT_LT(DistanceTo(defaultSpawner_), 5.0f) << "entering an area moves nobody";

  SpawnController* checkpoint = coop_->CheckpointOf(me_);
  Enter(emptyArea_);
  EXPECT_EQ(coop_->CheckpointOf(me_), checkpoint) << "an area without spawners keeps the checkpoint";
  {
    engine::World::Scope scope(*a_.world);
    TeamManager::Instance()->UpdateTeams();
  }
  EXPECT_EQ(coop_->CheckpointOf(me_), checkpoint) << "unchanged teams leave it";

  // Moved away again, because the character still stands at the default spawner and the distance
  // check below would pass without a spawn.
  me_->GetTransform().SetPosition({0, 0, 300});
  {
    engine::World::Scope scope(*a_.world);
    coop_->ForceSpawn(me_);
  }
  room_.h.StepSeconds(0.2);
  EXPECT_EQ(coop_->CheckpointOf(me_), defaultSpawner_);
  EXPECT_FALSE(checkpoint->IsRegistered(me_));
  EXPECT_LT(DistanceTo(defaultSpawner_), 5.0f);
}

TEST_F(CoopSpawnTest, ACharacterWithoutTheTeamIsForgottenAndIgnoredByAreas) {
  Enter(area_);
  SpawnController* checkpoint = coop_->CheckpointOf(me_);
  {
    engine::World::Scope scope(*a_.world);
    network::TeamProperty::SetTeam(a_->LocalPlayer(), Team::none);
  }
  // Gives the team change time to reach the controller before the checkpoint is read.
  room_.h.StepSeconds(0.5);
  EXPECT_EQ(coop_->CheckpointOf(me_), nullptr);
  EXPECT_FALSE(checkpoint->IsRegistered(me_));
  Enter(area_);
  EXPECT_EQ(coop_->CheckpointOf(me_), nullptr) << "areas ignore characters it does not hold";
  // Checks all three spawners, since the random pick could have registered the character at any of
  // them.
  for (SpawnController* s : checkpoint_) EXPECT_FALSE(s->IsRegistered(me_));
}

}  // namespace
}  // namespace orvane::gralmok
