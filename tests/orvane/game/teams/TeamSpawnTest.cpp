/*
 * Checks where team spawners place characters, seen from one phone of a room of two. That phone
 * has a red spawner at x 50 and a blue one at x -50, and a character should be registered with the
 * spawner of its team and be put there once. The tests carry a character far off, cause a team
 * change, a forced spawn or a fall, let the clock run, and read from the distance whether it was
 * brought back.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/SphereCollider.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/SafetyCollider.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Phone a with a red and a blue team spawner; a is on red, b on blue.
class TeamSpawnTest : public ::testing::Test {
 protected:
  TeamSpawnTest() {
    engine::World::Scope scope(*a_.world);
    red_ = Spawner(Team::red, {50, 0, 0});
    blue_ = Spawner(Team::blue, {-50, 0, 0});
    room_.h.StepSeconds(0.2);
  }
  TeamSpawnController* Spawner(Team team, glm::vec3 at) {
    engine::Object* o = engine::Object::Create("TeamSpawn");
    o->GetTransform().SetPosition(at);
    auto* spawner = o->AddComponent<SpawnController>();
    spawner->spawnAction = "Actions/SpawnPlayer";
    // Forced spawns are expected within 0.2 seconds in the tests, so this delay must not hold them
    // up.
    spawner->respawnDelay = 1.0f;
    auto* teamSpawner = o->AddComponent<TeamSpawnController>();
    teamSpawner->team = team;
    return teamSpawner;
  }
  // Gives the character that phone a holds for the owner, as the spawners exist in that phone's
  // world alone.
  common::CharacterCache* Of(TestClient& owner) { return room_.characters[{&a_, &owner}]; }
  float DistanceTo(TeamSpawnController* spawner, TestClient& owner) {
    return glm::distance(Of(owner)->GetTransform().Position(), spawner->GetTransform().Position());
  }
  void WriteTeam(TestClient& owner, Team team) {
    {
      engine::World::Scope scope(*a_.world);
      network::TeamProperty::SetTeam(a_->FindPlayer(owner->LocalActor()), team);
    }
    room_.h.StepSeconds(0.5);
  }
  // This spot is about 206 from either spawner, the root of 50 squared plus 200 squared. A
  // distance above 100 therefore means that nobody brought the character back, and one below 5
  // that it was spawned.
  void MoveAway(TestClient& owner) { Of(owner)->GetTransform().SetPosition({0, 0, 200}); }

  teamstest::TeamsRoom room_;
  // The room must be declared before these two, which enter it while the fixture is being built.
  // The order of entry gives a the red team and b the blue one.
  TestClient& a_ = room_.Enter("a");
  TestClient& b_ = room_.Enter("b");
  TeamSpawnController* red_ = nullptr;
  TeamSpawnController* blue_ = nullptr;
};

TEST_F(TeamSpawnTest, ACharacterSpawnsOnceAtItsTeamsPlaceAfterItsTeamArrives) {
  // Takes the team away again, so that the rebuild below meets a character without one.
  WriteTeam(b_, Team::none);
  MoveAway(b_);
  {
    engine::World::Scope scope(*a_.world);
    TeamManager::Instance()->UpdateTeams();
  }
  room_.h.StepSeconds(0.2);
  EXPECT_FALSE(blue_->GetSpawnController()->IsRegistered(Of(b_))) << "no team yet: nobody takes it";
  EXPECT_GT(DistanceTo(blue_, b_), 100.0f);

  // The arrival of the team is enough to register and spawn the character; no rebuild is asked for
  // by hand.
  WriteTeam(b_, Team::blue);
  EXPECT_TRUE(blue_->GetSpawnController()->IsRegistered(Of(b_)));
  EXPECT_FALSE(red_->GetSpawnController()->IsRegistered(Of(b_)));
  EXPECT_LT(DistanceTo(blue_, b_), 5.0f);

  MoveAway(b_);
  {
    engine::World::Scope scope(*a_.world);
    TeamManager::Instance()->UpdateTeams();
  }
  room_.h.StepSeconds(0.2);
  EXPECT_GT(DistanceTo(blue_, b_), 100.0f) << "a repeated rebuild spawns nobody again";

  WriteTeam(b_, Team::red);
  EXPECT_FALSE(blue_->GetSpawnController()->IsRegistered(Of(b_))) << "a team change moves it over";
  EXPECT_LT(DistanceTo(red_, b_), 5.0f);
}

TEST_F(TeamSpawnTest, ForceSpawnServesOnlyItsTeamAndLeaversAreTakenOff) {
  {
    engine::World::Scope scope(*a_.world);
    MoveAway(a_);
    blue_->ForceSpawn(Of(a_));
    room_.h.StepSeconds(0.2);
    EXPECT_GT(DistanceTo(red_, a_), 100.0f) << "blue ignores a red character";
    red_->ForceSpawn(Of(a_));
  }
  room_.h.StepSeconds(0.2);
  EXPECT_LT(DistanceTo(red_, a_), 5.0f);

  common::CharacterCache* b = Of(b_);
  {
    engine::World::Scope scope(*a_.world);
    // Switching the character off while its owner is still in the room must not cost it its
    // registration, or it would be spawned anew when it comes back.
    b->GetObject().SetActive(false);
  }
  room_.h.StepSeconds(0.2);
  EXPECT_TRUE(blue_->GetSpawnController()->IsRegistered(b)) << "its owner stays: it keeps its place";
  {
    engine::World::Scope scope(*a_.world);
    b->GetObject().SetActive(true);
    MoveAway(b_);
  }
  room_.h.StepSeconds(0.2);
  EXPECT_GT(DistanceTo(blue_, b_), 100.0f) << "back without a new spawn";

  // Leaves directly and not through the room's Leave, which would destroy the character before it
  // could be switched off below. The spawner drops a character that goes away after its owner has
  // left.
  b_->LeaveRoom();
  room_.h.StepSeconds(0.5);
  {
    engine::World::Scope scope(*a_.world);
    b->GetObject().SetActive(false);
  }
  room_.h.StepSeconds(0.2);
  EXPECT_FALSE(blue_->GetSpawnController()->IsRegistered(b)) << "its owner left";
}

TEST_F(TeamSpawnTest, TheSafetyVolumeSendsOnlyThisPhonesCharactersBack) {
  engine::World::Scope scope(*a_.world);
  auto* safety = engine::Object::Create("Safety")->AddComponent<SafetyCollider>();
  safety->triggerLayers.bits = 1u << 12;  // "Player"
  for (TestClient* owner : {&a_, &b_}) {
    Of(*owner)->GetObject().AddComponent<engine::SphereCollider>();
    MoveAway(*owner);
  }
  auto fall = [&](TestClient& owner) {
    // Calls the handler directly with the character's collider, so no physical overlap has to be
    // arranged.
    safety->OnTriggerEnter(*Of(owner)->GetObject().GetComponent<engine::SphereCollider>());
    room_.h.StepSeconds(0.2);
  };
  fall(b_);
  EXPECT_GT(DistanceTo(blue_, b_), 100.0f) << "another phone's character";
  Of(a_)->GetObject().SetLayer(13);
  fall(a_);
  EXPECT_GT(DistanceTo(red_, a_), 100.0f) << "a layer not listed";
  // The same character on layer 12 is sent back, so the layer alone made the difference.
  Of(a_)->GetObject().SetLayer(12);
  fall(a_);
  EXPECT_LT(DistanceTo(red_, a_), 5.0f) << "back at its own team's place";
  MoveAway(a_);
  red_->SetEnabled(false);
  engine::DestroyImmediate(&red_->GetObject());
  fall(a_);
  // Measured from the origin, because the red spawner is gone. If the blue one had taken the
  // character, it would be about 50 away and not 200.
  EXPECT_GT(glm::length(Of(a_)->GetTransform().Position()), 100.0f) << "no spawner of its team: it stays";
}

}  // namespace
}  // namespace orvane::gralmok
