/*
 * Checks a spawn point's handling of players, and a small spawner that puts a template under a
 * parent. Registering a player subscribes the spawn point to that player's death; each death
 * starts its own delayed respawn, which moves the player into the radius and adds a share of
 * health. Contact with the trigger starts one stay action per stay, and leaving ends it. The
 * fixture has one spawn point and one player that is not yet registered, so each test chooses when
 * that happens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/ActionComponents.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/ObjectSpawner.hpp"
#include "orvane/game/animals/SpawnController.hpp"

namespace orvane::gralmok {
namespace {

class SpawnControllerTest : public ::testing::Test {
 protected:
  SpawnControllerTest() : scope_(world_) {
    common::EnsureActionComponents();
    engine::ProjectSettings::Load(world_);
    engine::Object* o = engine::Object::Create("SpawnPoint");
    o->GetTransform().SetPosition({10, 0, 0});
    // Inactive until every field is set, because the spawn point configures its collider and reads
    // its settings as it comes alive.
    o->SetActive(false);
    o->AddComponent<engine::SphereCollider>();
    spawn_ = o->AddComponent<SpawnController>();
    spawn_->spawnRadius = 3.0f;
    spawn_->respawnDelay = 3.0f;
    spawn_->spawnBaseYOffset = 0.5f;
    // Only the Obstacles layer counts when a position is tested for being free, so the player's
    // own collider does not block it.
    spawn_->obstacleMask.bits = world_.Layers().GetMask({"Obstacles"});
    spawn_->spawnAction = "Actions/SpawnPlayer";
    spawn_->stayAction = "Actions/RestAtSpawnPoint";
    o->SetActive(true);
    engine::Object* p = engine::Object::Create("Player");
    p->AddComponent<engine::CapsuleCollider>();
    health_ = p->AddComponent<common::HealthController>();
    player_ = p->AddComponent<common::CharacterCache>();
    world_.Step(0.02f);
  }
  void Steps(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) world_.Step(0.02f);
  }
  // Distance in the ground plane only, so the raised spawn height does not count against the
  // radius.
  float FlatDistance() {
    glm::vec3 d = player_->GetTransform().Position() - spawn_->GetTransform().Position();
    d.y = 0.0f;
    return glm::length(d);
  }

  engine::World world_;
  engine::World::Scope scope_;
  SpawnController* spawn_ = nullptr;
  common::HealthController* health_ = nullptr;
  common::CharacterCache* player_ = nullptr;
};

TEST_F(SpawnControllerTest, RegistrationIsOnceAndTheTriggerTakesItsRadius) {
  // The test never sets this flag or the radius on the collider; both come from the spawn point,
  // and the radius of 5 is separate from the spawnRadius of 3.
  EXPECT_TRUE(spawn_->GetComponent<engine::SphereCollider>()->IsTrigger());
  EXPECT_FLOAT_EQ(spawn_->GetComponent<engine::SphereCollider>()->Radius(), 5.0f);
  EXPECT_FALSE(spawn_->UnregisterPlayer(player_));
  EXPECT_TRUE(spawn_->RegisterPlayer(player_));
  EXPECT_FALSE(spawn_->RegisterPlayer(player_));
  // Counting the listeners shows that the refused second registration did not subscribe again,
  // which would have led to two respawns for one death.
  EXPECT_EQ(health_->Died.Count(), 1u) << "one subscription";
  EXPECT_TRUE(spawn_->UnregisterPlayer(player_));
  EXPECT_EQ(health_->Died.Count(), 0u);
}

TEST_F(SpawnControllerTest, PositionsAreFreeInTheRadiusElseTheRaisedCentreAndOnlyTheYawTurns) {
  // Positions are random, so twenty are drawn; each has to lie within 3 of the centre at x = 10.
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 p = spawn_->GetSpawnPosition(0.5f);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
    EXPECT_LE(glm::length(glm::vec3(p.x - 10.0f, 0, p.z)), 3.0f);
  }
  engine::Object* wall = engine::Object::Create("Wall");
  wall->SetLayer(world_.Layers().NameToLayer("Obstacles"));
  wall->GetTransform().SetPosition({10, 0, 0});
  // A cube of side 20 around the centre covers the whole spawn circle of radius 3, so no free
  // position is left and the fallback has to be used.
  wall->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 20});
  world_.Step(0.02f);
  EXPECT_EQ(spawn_->GetSpawnPosition(0.5f), glm::vec3(10, 0.5f, 0));

  spawn_->GetTransform().SetRotation(engine::Transform::FromEuler({10, 30, 5}));
  spawn_->rotateRandomlyOnSpawn = true;
  // The yaw is random and is left unchecked; only the pitch of 10 and the roll of 5 have to
  // survive.
  const glm::vec3 euler = engine::Transform::ToEuler(spawn_->GetSpawnRotation());
  EXPECT_NEAR(euler.x, 10.0f, 0.01f);
  EXPECT_NEAR(euler.z, 5.0f, 0.01f);
}

TEST_F(SpawnControllerTest, EachDeathRespawnsAfterTheDelay) {
  // RegisterPlayer is not called in this test, so spawning has to be enough for the player's later
  // deaths to be followed.
  spawn_->Spawn(player_);
  Steps(0.1f);
  EXPECT_LE(FlatDistance(), 3.0f + 0.01f);
  health_->Damage(1e6f);
  Steps(1.0f);
  // Alive again by other means, so the second kill counts as a new death, one second after the
  // first.
  health_->Restore();
  health_->Damage(1e6f);  // again before the first respawn
  // 3.1 s after the first death and 2.1 s after the second: with a delay of 3 s only the first
  // respawn is due.
  Steps(2.1f);
  EXPECT_TRUE(health_->IsAlive()) << "the first respawn";
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), health_->MaxHealth() * 0.5f) << "with the respawn share";
  // The second respawn finds a living player: 50 percent, less 10 of a maximum of 100, plus the 50
  // percent share gives 90.
  health_->Damage(10.0f);
  // Some 64 units from the spawn point, so the final distance check can only pass if the second
  // respawn moved the player back.
  player_->GetTransform().SetPosition({50, 0, 50});
  Steps(1.0f);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), health_->MaxHealth() * 0.9f)
      << "the second respawn adds the share";
  EXPECT_LE(FlatDistance(), 3.0f + 0.01f);
}

TEST_F(SpawnControllerTest, OneStayActionPerStayForRegisteredPlayersOnly) {
  // The trigger callbacks are called directly with this collider, so the test decides when contact
  // happens.
  engine::Collider& body = *player_->GetComponent<engine::CapsuleCollider>();
  spawn_->OnTriggerStay(body);
  EXPECT_EQ(spawn_->StayActionCount(), 0u) << "not registered";
  spawn_->RegisterPlayer(player_);
  health_->Damage(10.0f);
  // Two contacts in a row, as physics reports one per step while a player remains inside; the
  // second must not start another action.
  spawn_->OnTriggerStay(body);
  spawn_->OnTriggerStay(body);
  Steps(0.1f);
  EXPECT_EQ(spawn_->StayActionCount(), 1u);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), health_->MaxHealth());
  health_->Damage(10.0f);
  spawn_->OnTriggerStay(body);
  Steps(0.1f);
  EXPECT_LT(health_->CurrentHealth(), health_->MaxHealth()) << "not started again during the stay";
  // Unregistering alone does not have to end the stay; the exit that follows does, and so makes
  // room for a new action.
  spawn_->UnregisterPlayer(player_);
  spawn_->OnTriggerExit(body);
  EXPECT_EQ(spawn_->StayActionCount(), 0u) << "leaving stops it, registered or not";
  spawn_->RegisterPlayer(player_);
  spawn_->OnTriggerStay(body);
  EXPECT_EQ(spawn_->StayActionCount(), 1u);
}

// A player gone from the game while it stayed never leaves the trigger: the
// next contact of anyone ends its stay (the den's guard with it).
TEST_F(SpawnControllerTest, AStayOfAPlayerGoneWithoutLeavingEndsAtTheNextContact) {
  engine::Object* other = engine::Object::Create("Other");
  engine::Collider& otherBody = *other->AddComponent<engine::CapsuleCollider>();
  other->AddComponent<common::HealthController>();
  spawn_->RegisterPlayer(other->AddComponent<common::CharacterCache>());
  spawn_->OnTriggerStay(otherBody);
  ASSERT_EQ(spawn_->StayActionCount(), 1u);
  // From here on otherBody refers to a destroyed collider and must not be used, which is why the
  // exit is reported with the other player's body.
  engine::DestroyImmediate(other);
  spawn_->OnTriggerExit(*player_->GetComponent<engine::CapsuleCollider>());
  EXPECT_EQ(spawn_->StayActionCount(), 0u);
}

TEST(ObjectSpawner, PutsItsTemplateUnderTheParentAtItsOwnPositionOrWarnsWithoutOne) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* holder = engine::Object::Create("Wolf");
  const struct {
    const char* templatePath;
    bool spawns;
  } cases[] = {{"Particles/FrostBurst", true}, {"", false}};
  for (const auto& c : cases) {
    // A new capture for each case, opened before the spawner becomes active, so a warning from one
    // case cannot count for the other.
    logging::Capture capture;
    engine::Object* o = engine::Object::Create("LabelSpawner");
    o->GetTransform().SetPosition({3, 1, 4});
    o->SetActive(false);
    auto* spawner = o->AddComponent<ObjectSpawner>();
    // An empty path leaves the template unset, which is the case that has to warn.
    if (*c.templatePath)
      spawner->templateToBeSpawned = engine::Resources::Load<engine::Template>(c.templatePath);
    spawner->parent = &holder->GetTransform();
    o->SetActive(true);
    engine::Object* spawned = spawner->SpawnedObject();
    ASSERT_EQ(spawned != nullptr, c.spawns) << c.templatePath;
    EXPECT_EQ(capture.Contains("Wolf has no label template"), !c.spawns);
    // Without a template there is nothing more to check, and the lines below would dereference
    // null.
    if (!spawned) continue;
    EXPECT_EQ(spawned->GetTransform().Parent(), &holder->GetTransform());
    // The spawner's own position in the world, though the object now hangs under the holder.
    EXPECT_EQ(spawned->GetTransform().Position(), glm::vec3(3, 1, 4));
    EXPECT_TRUE(spawned->ActiveSelf());
  }
}

}  // namespace
}  // namespace orvane::gralmok
