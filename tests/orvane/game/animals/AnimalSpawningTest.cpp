/*
 * Checks how animal packs are placed in spawn areas, how their members become live instances near
 * a player, and how both go back to their pools. An area holds a pack of records; the activator
 * gives a record an instance while it is wanted, and health returns to the record when the
 * instance goes. A test adds its areas and settles the difficulty first, then calls Manager(), and
 * Activation() where it needs instances. From there world steps carry the time, while callbacks
 * report deaths and releases. The last test leaves the manager out and looks at the pool alone.
 */
#include <gtest/gtest.h>

#include "AnimalWorld.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/GameplayNPCSpawnManager.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"
#include "orvane/game/animals/NPCInstanceController.hpp"
#include "orvane/game/animals/NPCInstancePool.hpp"
#include "orvane/game/animals/NPCPackFactory.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"
#include "orvane/game/animals/VirtualNPCFactory.hpp"

namespace orvane::gralmok {
namespace {

// Rabbits (tier 0) and wolves (tier 1) of the shipped data, on a ground
// without navigation mesh.
class AnimalSpawningTest : public ::testing::Test, public testing::AnimalWorld {
 protected:
  // The room keeps a pointer to difficulty_, so a test can still replace the tier shares in its
  // own body, provided it does so before its first Manager() call.
  AnimalSpawningTest() {
    difficulty_.npcPreset = "Meadow";
    difficulty_.typesLimit = 10;
    // Pairs of a tier and the share of its areas to fill: 0.5 of four areas gives 2 packs, 1.0 of
    // three areas gives 3.
    difficulty_.tierSpawnProbabilities = {{0, 0.5f}, {1, 1.0f}};
    room_.difficulty = &difficulty_;
    engine::Object::Create("Difficulty")->AddComponent<GralGameDifficultyProvider>();
  }
  GameplayNPCSpawnManager* Manager() {
    // Created on the first call, so the areas and difficulty of the test are in place when the
    // component is added; later calls return the same manager.
    if (!manager_) manager_ = engine::Object::Create("Spawn")->AddComponent<GameplayNPCSpawnManager>();
    return manager_;
  }
  // One field over the whole map: area 0 unculled, area 1 overlapping.
  void Culling(std::vector<std::int32_t> unculled, std::vector<std::int32_t> overlapping,
               std::vector<std::int32_t> maxSeen = {1, 1, 4, 1}) {
    auto d = std::make_shared<SpawnAreaCullingData>();
    d->Setup({1000.0f, 40.0f}, {-500, -500, 1000, 1000}, {-500, -500, 1000, 1000});
    d->SetField(0, 0, std::move(unculled), std::move(overlapping));
    // Indexed by tier: the default lets four areas of tier 2 be seen at once and one of each other
    // tier.
    d->SetMaxSeenSpawnAreas(std::move(maxSeen));
    SpawnAreaCulling::Instance()->SetData({engine::AssetRef<SpawnAreaCullingData>(d)});
  }
  void Activation() {
    engine::Object* o = engine::Object::Create("Pool");
    // Kept inactive until the template is set and all three components are attached, so that they
    // come up together with the pool already configured.
    o->SetActive(false);
    o->AddComponent<NPCInstancePool>()->npcCoreTemplate =
        engine::AssetRef<engine::Template>(engine::Resources::Load<engine::Template>("Characters/NPCCore"));
    o->AddComponent<NPCInstanceActivator>();
    o->AddComponent<NPCInstanceController>();
    o->SetActive(true);
  }
  // Null while the area is empty. The id must belong to an area that was added, since the lookup
  // is dereferenced unchecked.
  VirtualNPCPack* PackOf(int id) { return NPCSpawnAreaList::Instance()->GetSpawnArea(id)->Pack(); }

  GameplayNPCSpawnManager* manager_ = nullptr;
};

TEST_F(AnimalSpawningTest, TiersReachTheirTargetsAwayFromThePlayers) {
  for (int i = 0; i < 4; ++i) AddArea(i, 0, {i * 100.0f, 0, 0});
  for (int i = 4; i < 7; ++i) AddArea(i, 1, {i * 100.0f, 0, 100});
  // No world step follows: with no player about, the packs are expected as soon as the manager
  // exists.
  Manager();
  EXPECT_EQ(Manager()->TargetPackCount(0), 2);
  EXPECT_EQ(Manager()->TargetPackCount(1), 3);
  EXPECT_EQ(Manager()->OccupiedAreas(0).size(), 2u);
  EXPECT_EQ(Manager()->OccupiedAreas(1).size(), 3u);
  EXPECT_EQ(Manager()->FreeAreas(0).size(), 2u);
  for (NPCSpawnArea* area : Manager()->OccupiedAreas(1)) {
    ASSERT_NE(area->Pack(), nullptr);
    EXPECT_GE(area->Pack()->Members().size(), 2u) << "the wolves' pack bounds";
    for (const VirtualNPCPtr& m : area->Pack()->Members()) {
      EXPECT_EQ(m->NpcType, "Wolf");
      EXPECT_LE(glm::distance(m->Position, area->Center()), area->radius + 0.001f) << "scattered in the area";
    }
  }
}

TEST_F(AnimalSpawningTest, AnAreaWaitsWhileAPlayerIsNearAndFillsTheFrameAfterItLeaves) {
  AddArea(0, 1, {0, 0, 0}, 5.0f);
  engine::Object* player = AddPlayer({24.0f, 0, 0});
  Manager();
  EXPECT_EQ(Manager()->PendingAreas().size(), 1u);
  // A whole second passes with the player at 24 m, which shows that the area waits for distance
  // and not for time.
  Steps(1.0f);
  EXPECT_EQ(PackOf(0), nullptr);
  // One metre is enough: 24 m still blocks the area, 25 m no longer does, and a single frame then
  // fills it.
  player->GetTransform().SetPosition({25.0f, 0, 0});
  world_.Step(0.02f);
  EXPECT_NE(PackOf(0), nullptr);
  EXPECT_TRUE(Manager()->PendingAreas().empty());
}

TEST_F(AnimalSpawningTest, ADeadPackIsReplacedElsewhereAfterTheDelayAndItsRecordsComeBackReset) {
  // Replaces both default entries. Half of two areas is one pack, which leaves the other area free
  // for the replacement.
  difficulty_.tierSpawnProbabilities = {{1, 0.5f}};
  AddArea(0, 1, {0, 0, 0});
  AddArea(1, 1, {100, 0, 0});
  Manager();
  ASSERT_EQ(Manager()->OccupiedAreas(1).size(), 1u);
  NPCSpawnArea* dead = Manager()->OccupiedAreas(1)[0];
  // Copies the pointers, because the pack is gone after the release and the records are compared
  // again further down.
  std::vector<VirtualNPCPtr> members = dead->Pack()->Members();
  int released = 0;
  Manager()->OnPackReleased.Add([&](VirtualNPCPack*) { ++released; });
  for (const VirtualNPCPtr& m : members) m->SetHealthPercent(0.0f);
  members[0]->SetHealthPercent(50.0f);
  members[0]->SetHealthPercent(0.0f);  // a second notice starts no second respawn
  // 9.9 s and the 0.2 s below lie on either side of a 10 s delay; until it ends the dead pack
  // keeps its area and members.
  Steps(9.9f);
  EXPECT_EQ(dead->Pack()->Members(), members);
  EXPECT_EQ(released, 0);
  Steps(0.2f);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(dead->Pack(), nullptr);
  ASSERT_EQ(Manager()->OccupiedAreas(1).size(), 1u);
  EXPECT_NE(Manager()->OccupiedAreas(1)[0], dead) << "another area of the tier";
  EXPECT_EQ(Manager()->FreeAreas(1), std::vector<NPCSpawnArea*>{dead});

  // Asks for another species on purpose: records are reused across types, so anything left over
  // from the wolf would show here.
  VirtualNPCPtr again = VirtualNPCFactory::Instance()->Acquire("Rabbit", false, 0.5f);
  EXPECT_EQ(again, members[0]);
  EXPECT_FLOAT_EQ(again->HealthPercent(), 100.0f);
  EXPECT_EQ(again->Level, -1);
  EXPECT_EQ(again->Position, glm::vec3(0.0f));
  EXPECT_TRUE(again->DamageDealers()->empty());
  EXPECT_EQ(again->OnDied.Count(), 0u) << "the released pack no longer listens";
}

TEST_F(AnimalSpawningTest, AnimalsActivateInRangeAndKeepTheirHealthWhenTheyComeBack) {
  AddArea(0, 1, {300, 0, 0});
  AddArea(1, 1, {0, 0, 0});
  Culling({0}, {1});
  Manager();
  engine::Object* player = AddPlayer({0, 0, 0});
  Activation();
  world_.Step(0.02f);
  NPCInstanceActivator* activator = NPCInstanceActivator::Instance();
  // Area 0 is far beyond the range, but unculled; of area 1 only members
  // nearer than the range.
  VirtualNPC* atRange = PackOf(1)->Members()[0].get();
  // The same 40 that Culling() passes to Setup. A member at exactly this distance gets no
  // instance, so the range itself is excluded.
  atRange->Position = {40.0f, 0, 0};
  activator->RefreshActiveSet();
  // Everyone in the unculled area 0 counts despite the 300 m; from area 1 only the member moved to
  // the range is missing.
  const std::size_t expected = PackOf(0)->Members().size() + PackOf(1)->Members().size() - 1;
  EXPECT_EQ(activator->GetActiveVNPCs().size(), expected);
  EXPECT_EQ(atRange->GetInstance(), nullptr) << "exactly at the range";

  VirtualNPC* near = PackOf(1)->Members()[1].get();
  common::CharacterCache* instance = near->GetInstance();
  ASSERT_NE(instance, nullptr);
  auto* info = instance->GetCachedComponent<GralNPCInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->SpawnArea(), NPCSpawnAreaList::Instance()->GetSpawnArea(1));
  auto* health = instance->GetCachedComponent<common::HealthController>();
  ASSERT_NE(health, nullptr);
  // Written to the instance alone. The record is expected to hold 37 once the instance is taken
  // away, and the next instance to start from it.
  health->SetCurrentHealth(health->MaxHealth() * 0.37f);
  EXPECT_EQ(NPCInstanceController::Instance()->RecordOf(instance), near);

  player->GetTransform().SetPosition({0, 0, 200});
  // Area 1 is still listed as overlapping, so it is the player's distance that takes its members
  // out.
  Culling({0}, {1});
  activator->RefreshActiveSet();
  EXPECT_EQ(near->GetInstance(), nullptr);
  EXPECT_NEAR(near->HealthPercent(), 37.0f, 0.01f);
  // The old pointer can still be read because the instance is switched off and parked under the
  // pool's container, not destroyed.
  EXPECT_FALSE(instance->GetObject().ActiveSelf());
  EXPECT_EQ(instance->GetTransform().Parent(), NPCInstancePool::Instance()->Container());

  player->GetTransform().SetPosition({0, 0, 0});
  activator->RefreshActiveSet();
  ASSERT_NE(near->GetInstance(), nullptr);
  // Fetched anew through the record, as nothing promises that the pool hands back the same
  // instance.
  auto* back = near->GetInstance()->GetCachedComponent<common::HealthController>();
  EXPECT_NEAR(back->CurrentHealth(), back->MaxHealth() * 0.37f, 0.01f);
}

TEST_F(AnimalSpawningTest, ADeathBetweenPassesReachesThePackAndTheRespawn) {
  AddArea(0, 0, {0, 0, 0});
  difficulty_.tierSpawnProbabilities = {{0, 1.0f}};
  Culling({0}, {});
  Manager();
  AddPlayer({0, 0, 30});
  Activation();
  world_.Step(0.02f);
  int deadNotices = 0;
  // Counts notices for the area, not for its animals: however many members die below, one is
  // expected.
  NPCSpawnAreaList::Instance()->GetSpawnArea(0)->OnPackDead.Add([&](NPCSpawnArea*) { ++deadNotices; });
  for (const VirtualNPCPtr& m : PackOf(0)->Members()) {
    ASSERT_NE(m->GetInstance(), nullptr);
    // Kills through the instance, not the record, so the death has to travel from the health
    // controller to the record and on to the pack.
    m->GetInstance()->GetCachedComponent<common::HealthController>()->Damage(1e6f);
  }
  Steps(0.25f);
  EXPECT_EQ(deadNotices, 1);
  for (const VirtualNPCPtr& m : PackOf(0)->Members()) EXPECT_EQ(m->HealthPercent(), 0.0f);
  Steps(10.0f);
  EXPECT_TRUE(NPCInstanceActivator::Instance()->GetActiveVNPCs().empty() || PackOf(0) == nullptr)
      << "the released pack's instances went back to the pool";
}

TEST_F(AnimalSpawningTest, PrewarmFillsThePoolBeforePlayEvenWhenThePopulationWasKnown) {
  // The outer list is indexed by tier, which makes Boar the only type, in tier 2. The cast holds
  // because the fixture added this very provider.
  static_cast<GralGameDifficultyProvider*>(GameDifficultyProvider::Instance())
      ->SetNpcsByTier({std::vector<std::string>{}, {}, {"Boar"}, {}});
  Culling({}, {});
  Activation();
  // Boars: a largest pack of 3 and 4 tier-2 areas in view: 3 × 0.3 × 4 = 3.6.
  NPCInstancePool* pool = NPCInstancePool::Instance();
  // The product is cut down, not rounded: 3.6 gives 3.
  EXPECT_EQ(pool->PooledCount("Boar"), 3u);
  EXPECT_EQ(pool->InUseCount(), 0u);
  EXPECT_EQ(pool->PooledCount("Rabbit"), 0u) << "only the active types";

  // Culling that shows more areas tops the pool up (3 × 0.3 × 6 = 5.4),
  // counting the boar in use as one it holds.
  ASSERT_NE(pool->Acquire("Boar"), nullptr);
  Culling({}, {}, {1, 1, 6, 1});
  // With 2 pooled and 1 in use the pool holds 3, so the new target of 5 adds two: 4 pooled and 1
  // in use. SetData alone brings this about, without a world step.
  EXPECT_EQ(pool->PooledCount("Boar") + pool->InUseCount(), 5u);
  // The target falls to 3 × 0.3 × 2 = 1.8, yet the four pooled boars stay.
  Culling({}, {}, {1, 1, 2, 1});
  EXPECT_EQ(pool->PooledCount("Boar"), 4u) << "fewer in view keeps what was built";
}

}  // namespace
}  // namespace orvane::gralmok
