/*
 * Plays the real Arena scene and checks that its animals appear, become active and move, and that
 * the behavior tree of each tier can be built. The fixture fills in the room's difficulty,
 * installs the room and then starts the scene, an order that matters because the spawn areas fill
 * during scene start. The first test follows one animal from its area and pack through the
 * activator to its instance and tree; the second goes through the tier mappings directly.
 */
#include <gtest/gtest.h>

#include "AnimalWorld.hpp"
#include "bt/BehaviorTreeComponent.hpp"
#include "bt/TaskRegistry.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/nav/Navigation.hpp"
#include "orvane/common/characters/AIBehaviorMappings.hpp"
#include "orvane/game/animals/GameplayNPCSpawnManager.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/game/flow/GameplaySceneRun.hpp"

namespace orvane::gralmok {
namespace {

// The shipped Arena, played as the master of an offline room.
class ArenaAnimalsTest : public ::testing::Test {
 protected:
  ArenaAnimalsTest() : scope_(world_) {
    engine::ProjectSettings::Load(world_);
    // The offline room's figures.
    difficulty_.npcPreset = "AllAnimals";
    difficulty_.typesLimit = 4;
    // Each of the four tiers gets probability 1, which the test of the filled areas relies on when
    // it expects one occupied area per tier.
    difficulty_.tierSpawnProbabilities = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}};
    difficulty_.championProbability = 0.2f;
    difficulty_.playersWhenMaxProbabilityTier2 = 1;
    difficulty_.playersWhenMaxProbabilityTier3 = 1;
    room_.difficulty = &difficulty_;
    // The room has to be in place, with its difficulty attached, before the scene plays and the
    // spawn manager fills the areas.
    IRoomSession::Install(&room_);
    // EXPECT and not ASSERT, since a fatal assertion returns a value-less expression and does not
    // compile in a constructor; a failed start therefore shows up again at the checks of player_.
    EXPECT_TRUE(testing::PlayGameplayScene(world_, GameMode::pvp));
    player_ = engine::FindObject("Player");
  }
  ~ArenaAnimalsTest() override { IRoomSession::Install(nullptr); }
  void Steps(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) world_.Step(0.02f);
  }

  engine::World world_;
  engine::World::Scope scope_;
  testing::FakeRoom room_;
  RoomDifficulty difficulty_;
  engine::Object* player_ = nullptr;
};

TEST_F(ArenaAnimalsTest, TheArenaFillsWithPacksFromItsConfigurationAndTheyComeAlive) {
  ASSERT_NE(player_, nullptr);
  NPCSpawnManager* manager = NPCSpawnManager::Instance();
  ASSERT_TRUE(manager->Initialized());
  EXPECT_EQ(NPCSpawnAreaList::Instance()->GetSpawnAreas().size(), 4u);
  // The areas fill as the scene starts, before any player is registered.
  for (int tier = 0; tier < 4; ++tier) EXPECT_EQ(manager->OccupiedAreas(tier).size(), 1u) << tier;
  // Half a second of play, 0.02 s at a time, before the packs and the active animals are looked
  // at.
  Steps(0.5f);
  NPCSpawnArea* far = NPCSpawnAreaList::Instance()->GetSpawnArea(3);
  ASSERT_NE(far->Pack(), nullptr);
  EXPECT_EQ(far->Pack()->Members()[0]->NpcType, "Bear");
  NPCSpawnArea* wolves = NPCSpawnAreaList::Instance()->GetSpawnArea(1);
  ASSERT_NE(wolves->Pack(), nullptr);
  for (const VirtualNPCPtr& m : wolves->Pack()->Members()) EXPECT_EQ(m->NpcType, "Wolf") << "its whitelist";

  const auto& active = NPCInstanceActivator::Instance()->GetActiveVNPCs();
  ASSERT_FALSE(active.empty());
  // Whichever animal is first in the active list is followed from here; the checks below hold for
  // any tier and do not depend on its type.
  common::CharacterCache* instance = active.front()->GetInstance();
  ASSERT_NE(instance, nullptr);
  auto* tree = instance->GetCachedComponent<bt::BehaviorTreeComponent>();
  ASSERT_NE(tree, nullptr);
  EXPECT_NE(tree->ExternalBehavior(), nullptr) << "its tier's tree";
  // No room client claims animals in this world: the animal is given to it
  // as a room object (owner 0), which outside a room is this world's to run.
  auto* view = instance->GetCachedComponent<rooms::NetworkViewComponent>();
  ASSERT_NE(view, nullptr);
  view->SetOwner(0);
  ASSERT_TRUE(instance->IsMine());
  // Copied by value, so it keeps the starting point while the instance moves during the next three
  // seconds.
  const glm::vec3 before = instance->GetTransform().Position();
  Steps(3.0f);
  EXPECT_GT(glm::distance(before, instance->GetTransform().Position()), 0.1f) << "it wanders";
}

TEST_F(ArenaAnimalsTest, EveryTiersTreeIsBuiltOfKnownTasksAndFields) {
  // Indexed by tier, so the order of the names is the mapping under test: tier 0 is Wander and
  // tier 3 is GoHome.
  const char* const names[] = {"Wander", "ChaseAndBite", "TurnToFace", "GoHome"};
  for (int tier = 0; tier < 4; ++tier) {
    auto asset = common::AIBehaviorMappings::Instance()->GetBehavior(tier);
    ASSERT_NE(asset, nullptr) << tier;
    EXPECT_EQ(asset->Name(), names[tier]);
    const bt::BuildResult built = bt::BehaviorTree::Build(asset, bt::TaskRegistry::Get(), player_);
    EXPECT_NE(built.tree, nullptr) << built.error;
    // A tree can be built and still have problems, so they are reported one by one, without
    // stopping at the first.
    for (const std::string& problem : built.problems) ADD_FAILURE() << problem;
  }
}

}  // namespace
}  // namespace orvane::gralmok
