/*
 * Runs the animals' behaviour-tree tasks on one animal in a small world with an offline room,
 * first singly and then together in the shipped "GoHome" tree. A test places players, areas,
 * portals or dens, builds a tree and ticks it between world steps. It then reads the returned
 * status, the shared transform "T", or what the mover was told to do. Tasks that measure
 * periodically need both time and ticks before their answer changes. The portal and den fakes are
 * installed globally by pointer, so each has to be uninstalled before it is destroyed.
 */
#include <gtest/gtest.h>

#include <set>

#include "AnimalWorld.hpp"
#include "bt/BehaviorTree.hpp"
#include "bt/TaskRegistry.hpp"
#include "bt/TreeAsset.hpp"
#include "engine/data/Resources.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/animals/AnimalTasks.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/IDenTeleports.hpp"
#include "orvane/game/animals/ITeamPortals.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {
namespace {

class AnimalTasksTest : public ::testing::Test, public testing::AnimalWorld {
 protected:
  AnimalTasksTest() {
    // Has to come before any tree is built, since Build resolves the task names through this
    // registry.
    RegisterAnimalTasks(bt::TaskRegistry::Get());
    animal_ = engine::Object::Create("Animal");
    animal_->AddComponent<common::CharacterCache>();
    // The client's offline room, of which this device is the only participant.
    client_.AttachToWorld(world_);
    client_.SetOfflineMode(true);
    client_.CreateRoom("", {});
  }
  // The body runs before client_ is destroyed and while the base class's world still exists, so
  // the client lets go of a live world.
  ~AnimalTasksTest() override { client_.DetachFromWorld(); }
  // The character counts as the local participant's, and so shares its team.
  void OwnLocally(engine::Object* character) {
    character->AddComponent<rooms::NetworkViewComponent>()->SetOwner(client_.LocalActor());
  }
  // A tree of one task with the shared transforms "T" and "U"; `watched`
  // keeps it entered and asks it again every tick, as the guard of a running
  // branch is.
  std::unique_ptr<bt::BehaviorTree> Tree(const std::string& task, const std::string& fields,
                                         bool watched = false) {
    // The fields are pasted in as raw JSON, so callers pass a complete object, "{}" when there is
    // nothing to set.
    const std::string node = R"({"task": ")" + task + R"(", "fields": )" + fields + "}";
    // The wander task is there to keep running: it holds the sequence open, so the guard before it
    // stays entered instead of starting afresh on each tick.
    const std::string root = watched ? R"({"type": "Sequence", "abort": "Self", "children": [)" + node +
                                           R"(, {"task": "Orvane/WanderAroundSpawnPoint"}]})"
                                     : node;
    auto asset = bt::TreeAsset::Parse(
        R"({"variables": [{"name": "T", "type": "Transform"}, {"name": "U", "type": "Transform"}], "root": )" +
        root + "}");
    // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void.
    EXPECT_TRUE(asset.error.empty()) << asset.error;
    auto built = bt::BehaviorTree::Build(asset.asset, bt::TaskRegistry::Get(), animal_);
    EXPECT_TRUE(built.error.empty()) << built.error;
    return std::move(built.tree);
  }
  engine::Transform* Target(bt::BehaviorTree& tree) { return tree.Variables().GetTransform("T"); }
  // Ticks the tree every step, as the runtime does; the answer of the last.
  bt::Status TickFor(bt::BehaviorTree& tree, float seconds) {
    // Ticks once before any time passes and then after each 0.02 s step, so 1 s is about 50 steps
    // and 51 ticks. The loop adds up floats, so the count can be off by one; tests leave some
    // slack around the periods they wait for.
    bt::Status status = tree.Tick();
    for (float t = 0.0f; t < seconds; t += 0.02f) {
      world_.Step(0.02f);
      status = tree.Tick();
    }
    return status;
  }

  rooms::RoomClient client_;
  engine::Object* animal_ = nullptr;
};

TEST(UseRandomSkill, TheOrderIsAShuffleOfTheSlots) {
  engine::World world;
  engine::World::Scope scope(world);
  std::vector<int> order;
  // The same vector serves every call, so the function must replace its contents and not append to
  // them.
  UseRandomSkill::ShuffledExecutionOrder(0, order);
  EXPECT_TRUE(order.empty());
  UseRandomSkill::ShuffledExecutionOrder(1, order);
  EXPECT_EQ(order, std::vector<int>{0});
  std::set<std::vector<int>> seen;
  // Three slots have 3! = 6 orders. If these are equally likely, the chance that 300 draws miss
  // one of them is about 1 in 10^23, so the test does not depend on luck.
  for (int i = 0; i < 300; ++i) {
    UseRandomSkill::ShuffledExecutionOrder(3, order);
    seen.insert(order);
  }
  // Exactly six also rules out a malformed order: one with a repeated or missing slot would be a
  // further entry in the set.
  EXPECT_EQ(seen.size(), 6u) << "every permutation of three";
}

TEST_F(AnimalTasksTest, PlayersCountByTheirRelationToTheAnimalsTeam) {
  engine::Object* mate = AddPlayer({0, 0, 3});
  engine::Object* foe = AddPlayer({0, 0, 5});
  // The team is set on the player, not on a character; the animal and the mate get it through
  // their owner.
  network::TeamProperty::SetTeam(client_.LocalPlayer(), Team::red);
  OwnLocally(animal_);
  OwnLocally(mate);
  // Checked with ASSERT because the cases below prove nothing unless the two players really differ
  // in team.
  ASSERT_EQ(network::TeamProperty::GetTeam(mate->GetComponent<common::CharacterCache>()), Team::red);
  ASSERT_EQ(network::TeamProperty::GetTeam(foe->GetComponent<common::CharacterCache>()), Team::none)
      << "no networked owner: no team";
  const struct {
    int type;
    // Type 0 has to pass over the nearer mate at 3 m to reach the foe at 5 m; types 1 and 2 both
    // end at the mate.
    engine::Object* found;
  } cases[] = {{2, mate}, {1, mate}, {0, foe}};
  for (const auto& c : cases) {
    auto tree = Tree(
        "Orvane/PlayerWithinDistance",
        R"({"radius": 10, "returnedTransform": {"var": "T"}, "playerType": )" + std::to_string(c.type) + "}");
    world_.Step(0.02f);
    EXPECT_EQ(tree->Tick(), bt::Status::Success) << c.type;
    EXPECT_EQ(Target(*tree), &c.found->GetTransform()) << c.type;
  }
}

TEST_F(AnimalTasksTest, ANewNearestPlayerTakesOverOnlyWhenClearlyNearerForLongEnough) {
  engine::Object* first = AddPlayer({0, 0, 5});
  engine::Object* second = AddPlayer({0, 0, 20});
  // Watched, so that the task stays entered and remembers its player; a task entered anew on each
  // tick could not show the delay.
  auto tree =
      Tree("Orvane/PlayerWithinDistance",
           R"({"radius": 30, "returnedTransform": {"var": "T"}, "playerType": 2, "refreshRate": 10})", true);
  tree->Tick();
  ASSERT_EQ(Target(*tree), &first->GetTransform());
  second->GetTransform().SetPosition({0, 0, 4.8f});  // 0.2 m nearer: within the inertia
  // 400 steps are 8 s, longer than the 5 s a clear lead needs, so it is the small margin that
  // keeps the first player.
  for (int i = 0; i < 400; ++i) {
    world_.Step(0.02f);
    tree->Tick();
  }
  EXPECT_EQ(Target(*tree), &first->GetTransform());
  // Now 1 m nearer, which is beyond the inertia and starts the wait.
  second->GetTransform().SetPosition({0, 0, 4.0f});
  // 240 steps are 4.8 s, just short of the 5 s; the 40 steps further down bring it to 5.6 s.
  for (int i = 0; i < 240; ++i) {
    world_.Step(0.02f);
    tree->Tick();
  }
  EXPECT_EQ(Target(*tree), &first->GetTransform()) << "not yet 5 s";
  for (int i = 0; i < 40; ++i) {
    world_.Step(0.02f);
    tree->Tick();
  }
  EXPECT_EQ(Target(*tree), &second->GetTransform());
}

TEST_F(AnimalTasksTest, TransformsInRangeFailsUntilMeasuredAndKeepsItsLastDistance) {
  engine::Object* a = engine::Object::Create("A");
  engine::Object* b = engine::Object::Create("B");
  b->GetTransform().SetPosition({0, 0, 5});
  auto tree =
      Tree("Orvane/TransformsInRange",
           R"({"transformA": {"var": "T"}, "transformB": {"var": "U"}, "range": 10, "refreshRate": 0.1})");
  tree->Variables().SetTransform("T", &a->GetTransform());
  tree->Variables().SetTransform("U", &b->GetTransform());
  EXPECT_EQ(tree->Tick(), bt::Status::Failure) << "before the first measurement";
  // Two refresh periods. The first tick afterwards is not held to an answer; the status is read
  // one step and one tick later, when the distance of 5 has been measured against the range of 10.
  Steps(0.2f);
  tree->Tick();
  world_.Step(0.02f);
  EXPECT_EQ(tree->Tick(), bt::Status::Success);
  // With one end gone there is nothing to measure, and the earlier 5 still counts as within 10. A
  // caller that clears a transform therefore does not get Failure from this task.
  tree->Variables().SetTransform("U", nullptr);
  Steps(0.2f);
  tree->Tick();
  world_.Step(0.02f);
  EXPECT_EQ(tree->Tick(), bt::Status::Success) << "the last distance stays";
}

TEST_F(AnimalTasksTest, TurningTowardsATargetStraightBehindStillTurns) {
  animal_->AddComponent<common::NavMeshAgentController>();
  engine::Object* target = engine::Object::Create("Target");
  // Exactly opposite, neither side is the shorter way round and the cross product of the two
  // directions is zero, so a turn derived from it alone would stand still.
  target->GetTransform().SetPosition({0, 0, -5});
  auto tree = Tree("Orvane/TurnTowardsTransform", R"({"targetTransform": {"var": "T"}, "angle": 10})");
  tree->Variables().SetTransform("T", &target->GetTransform());
  bt::Status status = bt::Status::Running;
  // At most 200 steps, or 4 s, so a turn that gets stuck fails the check below instead of looping
  // forever.
  for (int i = 0; i < 200 && status == bt::Status::Running; ++i) {
    world_.Step(0.02f);
    status = tree->Tick();
  }
  EXPECT_EQ(status, bt::Status::Success) << "it came round to face the target";
}

// The animal lives in an area of radius 5 (extended 10) about the origin,
// itself far outside it: the area tasks measure from the area's centre.
TEST_F(AnimalTasksTest, PlayerWithinSpawnAreaHandsOutTheNearestLivePlayerInsideTheArea) {
  auto* info = animal_->AddComponent<GralNPCInfo>();
  // About 30 m from both players: a search measured from the animal with a radius of 5 would find
  // no one.
  animal_->GetTransform().SetPosition({30, 0, 0});
  info->SetSpawnArea(AddArea(0, 0, {0, 0, 0}));
  engine::Object* far = AddPlayer({0, 0, 4.5f});
  engine::Object* near = AddPlayer({0, 0, 3});
  // Only this player gets health. The other one is handed out further down without any, so a
  // missing health controller does not count as dead.
  near->AddComponent<common::HealthController>();
  world_.Step(0.0f);
  // Searched every 0.1 s: the rate is read as seconds.
  auto tree = Tree("Orvane/PlayerWithinSpawnArea",
                   R"({"returnedPlayer": {"var": "T"}, "radiusType": 0, "refreshRate": 0.1})");
  ASSERT_EQ(TickFor(*tree, 0.2f), bt::Status::Success);
  EXPECT_EQ(Target(*tree), &near->GetTransform());

  near->GetComponent<common::HealthController>()->Damage(1e6f);
  EXPECT_EQ(TickFor(*tree, 0.2f), bt::Status::Success);
  EXPECT_EQ(Target(*tree), &far->GetTransform());
  // 7 m lies between the radius of 5 and the extended 10, so the Failure shows that radiusType 0
  // takes the smaller one.
  far->GetTransform().SetPosition({0, 0, 7});
  EXPECT_EQ(TickFor(*tree, 0.2f), bt::Status::Failure) << "outside the radius of 5";

  // Opened before the tick that logs, so that the message is caught. The missing area is noticed
  // on that very tick, without waiting for the next search.
  logging::Capture capture;
  info->SetSpawnArea(nullptr);
  EXPECT_EQ(tree->Tick(), bt::Status::Failure);
  EXPECT_TRUE(capture.Contains("Could not find SpawnArea reference!"));
}

TEST_F(AnimalTasksTest, TransformWithinSpawnAreaIsInsideUntilMeasuredThenByTheChosenRadius) {
  auto* info = animal_->AddComponent<GralNPCInfo>();
  // Not needed for the measuring; the error message at the end names the animal by it.
  info->NpcType = "Rabbit";
  info->SetSpawnArea(AddArea(0, 0, {0, 0, 0}));
  engine::Object* thing = engine::Object::Create("Thing");
  // Outside the radius of 5 and inside the extended 10, so the two radius types must give opposite
  // answers.
  thing->GetTransform().SetPosition({0, 0, 7});
  const struct {
    int radiusType;
    bt::Status measured;
  } cases[] = {{0, bt::Status::Failure}, {1, bt::Status::Success}};
  for (const auto& c : cases) {
    // Measured every 10 s: the first answer comes before any measurement.
    auto tree =
        Tree("Orvane/TransformWithinSpawnArea", R"({"transformToCheck": {"var": "T"}, "radiusType": )" +
                                                    std::to_string(c.radiusType) + R"(, "refreshRate": 10})");
    tree->Variables().SetTransform("T", &thing->GetTransform());
    // Unlike TransformsInRange, which fails before its first measurement, this task starts out as
    // inside.
    EXPECT_EQ(tree->Tick(), bt::Status::Success) << "before the first measurement";
    // 20 s is twice the measuring period, which leaves room for the first measurement to be made
    // and read.
    EXPECT_EQ(TickFor(*tree, 20.0f), c.measured) << c.radiusType;
    tree->Variables().SetTransform("T", nullptr);
    // 11 s covers one more period of 10 s. Here a cleared transform ends in Failure, where
    // TransformsInRange would keep its last distance.
    EXPECT_EQ(TickFor(*tree, 11.0f), bt::Status::Failure) << "nothing to check is never inside";
  }
  logging::Capture capture;
  info->SetSpawnArea(nullptr);
  // A fresh tree that has measured nothing: the missing area overrides the early Success seen
  // above.
  auto tree = Tree("Orvane/TransformWithinSpawnArea", R"({"transformToCheck": {"var": "T"}})");
  EXPECT_EQ(tree->Tick(), bt::Status::Failure);
  EXPECT_TRUE(capture.Contains("Spawn Area has not been initialized for Rabbit instance!"));
}

TEST_F(AnimalTasksTest, ARandomSpawnAreaBecomesTheDestinationOnlyWhenWithinTheSeekRadius) {
  auto* mover = animal_->AddComponent<common::NavMeshAgentController>();
  AddArea(0, 0, {100, 0, 0}, 1.0f);
  auto tree = Tree("Orvane/SetDestinationPointInsideRandomSpawnArea", R"({"seekRadius": 10})");
  // Too distant an area is no failure: the task goes on running and tries again on the next tick.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tree->Tick(), bt::Status::Running) << "the only area is too far";
  AddArea(1, 0, {4, 0, 0}, 1.0f);
  bt::Status status = bt::Status::Running;
  // Both areas can now be drawn, so several ticks may go to the far one. If the draws are even,
  // 200 misses in a row have a chance of 1 in 2^200.
  for (int i = 0; i < 200 && status == bt::Status::Running; ++i) status = tree->Tick();
  ASSERT_EQ(status, bt::Status::Success);
  // The area's radius of 1 plus a little for rounding, measured from the centre of the near area.
  EXPECT_LT(glm::distance(mover->DestinationPoint(), glm::vec3(4, 0, 0)), 1.01f);
}

// Portals that answer as told and remember who asked.
struct FakeTeamPortals : ITeamPortals {
  bool CanUsePortal(common::CharacterCache* character) override {
    asked = character;
    return allowed;
  }
  bool allowed = false;
  common::CharacterCache* asked = nullptr;
};

TEST_F(AnimalTasksTest, CanUseTeamPortalAsksThePortalsAboutTheAnimal) {
  auto tree = Tree("Orvane/CanUseTeamPortal", "{}");
  EXPECT_EQ(tree->Tick(), bt::Status::Failure) << "no portals in the scene";
  FakeTeamPortals portals;
  // Only the pointer is handed over, and the fake is a local variable; hence the Install(nullptr)
  // at the end of the test.
  ITeamPortals::Install(&portals);
  EXPECT_EQ(tree->Tick(), bt::Status::Failure);
  EXPECT_EQ(portals.asked, animal_->GetComponent<common::CharacterCache>());
  portals.allowed = true;
  // The same tree changes its answer on the next tick, so the task asks the portals each time and
  // keeps no earlier reply.
  EXPECT_EQ(tree->Tick(), bt::Status::Success);
  ITeamPortals::Install(nullptr);
}

// Dens put down by the test, and a teleport that waits for the test to land
// it (or is refused).
struct FakeDens : IDenTeleports {
  void CollectDens(std::vector<Den>& out) const override { out = dens; }
  engine::Callbacks<>& DenTeamsChanged() override { return teamsChanged; }
  bool TeleportToDen(engine::Transform* den, engine::Object*) override {
    // Noted before the answer, so refused requests are counted too. Accepting moves nothing: the
    // test itself sets the position and invokes `finished`.
    requests.push_back(den);
    return allowed;
  }
  engine::Callbacks<engine::Object*>& DenTeleportFinished() override { return finished; }
  engine::Callbacks<engine::Object*>& DenTeleportInterrupted() override { return interrupted; }

  std::vector<Den> dens;
  bool allowed = true;
  std::vector<engine::Transform*> requests;
  engine::Callbacks<> teamsChanged;
  // The tests also read Count() of these two, to see whether a task has taken its listeners off
  // again.
  engine::Callbacks<engine::Object*> finished;
  engine::Callbacks<engine::Object*> interrupted;
};

// The shipped "GoHome" tree on a red animal whose home (radius 5, extended
// 10) lies at x = 60 on a floor with its navigation mesh.
class GoHomeTest : public AnimalTasksTest {
 protected:
  GoHomeTest() {
    engine::Object* floor = engine::Object::Create("Floor");
    // Centred at x = 30 and 100 long, the floor reaches from x = -20 to 80 with its top at y = 0.
    // That covers the home with its extended radius and each place the tests put the animal.
    floor->GetTransform().SetPosition({30, -0.5f, 0});
    auto* box = floor->AddComponent<engine::BoxCollider>();
    box->SetSize({100, 1, 40});
    box->navigationStatic = true;
    // No step has run yet, so the box's new position and size are passed to physics by hand before
    // the mesh is built from the scene.
    engine::Physics::Of(world_).SyncTransforms();
    EXPECT_TRUE(engine::Navigation::Of(world_).BuildFromScene({}));
    mover_ = animal_->AddComponent<common::NavMeshAgentController>();
    animal_->AddComponent<GralNPCInfo>()->SetSpawnArea(AddArea(0, 3, kHome));
    network::TeamProperty::SetTeam(client_.LocalPlayer(), Team::red);
    OwnLocally(animal_);
    IDenTeleports::Install(&dens_);
  }
  // Runs before dens_ is destroyed, so the installed pointer does not outlive it.
  ~GoHomeTest() override { IDenTeleports::Install(nullptr); }
  engine::Object* Den(Team team, const glm::vec3& at) {
    engine::Object* o = engine::Object::Create("Den");
    o->GetTransform().SetPosition(at);
    dens_.dens.push_back({team, engine::Ref<engine::Transform>(&o->GetTransform())});
    return o;
  }
  std::unique_ptr<bt::BehaviorTree> GoHome() {
    auto built = bt::BehaviorTree::Build(engine::Resources::Load<bt::TreeAsset>("AI/GoHome"),
                                         bt::TaskRegistry::Get(), animal_);
    EXPECT_TRUE(built.error.empty()) << built.error;
    // gtest evaluates the message only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(built.problems.empty()) << built.problems.front();
    return std::move(built.tree);
  }
  // Heading for a point of its home area, at a run, after no one.
  bool WalksHome() const {
    // Looks at the destination and not the position, so it holds as soon as the walk begins. 5.01
    // is the home's radius of 5 plus a little for rounding.
    return mover_->MovementEnabled() && !mover_->LockedTarget() &&
           mover_->MovementType() == common::NPCMovementType::Run &&
           glm::distance(mover_->DestinationPoint(), kHome) <= 5.01f;
  }

  static constexpr glm::vec3 kHome{60, 0, 0};
  FakeDens dens_;
  common::NavMeshAgentController* mover_ = nullptr;
};

TEST_F(GoHomeTest, AStrayNearItsOwnDenIsTeleportedThereAndOnlyOnce) {
  engine::Object* den = Den(Team::red, {20, 0, 0});
  animal_->GetTransform().SetPosition({26, 0, 0});  // 6 m from the den, 34 m from home
  auto tree = GoHome();
  EXPECT_EQ(TickFor(*tree, 0.1f), bt::Status::Running);
  // Several ticks have passed in the 0.1 s, and still there is exactly one request.
  ASSERT_EQ(dens_.requests, std::vector<engine::Transform*>{&den->GetTransform()});
  EXPECT_FALSE(mover_->MovementEnabled()) << "it stands while the teleport runs";

  // Landed at the den: from there it walks home, and the den it stands in
  // does not send it off again.
  animal_->GetTransform().SetPosition({21, 0, 0});
  dens_.finished.Invoke(animal_);
  // The animal starts 1 m from the den and 39 m from home, close enough for another teleport if
  // nothing held it back.
  TickFor(*tree, 3.0f);
  EXPECT_TRUE(WalksHome());
  EXPECT_EQ(dens_.requests.size(), 1u);
  EXPECT_EQ(dens_.finished.Count(), 0u) << "it listens no more";
}

TEST_F(GoHomeTest, AStrayWithoutItsDenInReachWalksHome) {
  const struct {
    const char* what;
    Team denTeam;
    glm::vec3 at;
    bool refused;
    std::size_t requests;
    // The first three rows leave this out, so their portals stay shut and the den alone decides
    // the outcome.
    bool portalOpen = false;
  } cases[] = {
      {"own den too far", Team::red, {40, 0, 0}, false, 0},
      {"only another team's den near", Team::blue, {26, 0, 0}, false, 0},
      {"the teleport refused", Team::red, {26, 0, 0}, true, 1},
      // It stays to go through with its team rather than leave for the den.
      {"its team's portal open", Team::red, {26, 0, 0}, false, 0, true},
  };
  FakeTeamPortals portals;
  ITeamPortals::Install(&portals);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears only the list the tasks are given. The den objects of earlier cases stay in the world
    // but are not found.
    dens_.dens.clear();
    dens_.requests.clear();
    dens_.allowed = !c.refused;
    portals.allowed = c.portalOpen;
    Den(c.denTeam, {20, 0, 0});
    // Set for each case, because the same animal has been walking home for 3 s in the case before.
    animal_->GetTransform().SetPosition(c.at);
    auto tree = GoHome();
    EXPECT_EQ(TickFor(*tree, 3.0f), bt::Status::Running);
    EXPECT_TRUE(WalksHome());
    EXPECT_EQ(dens_.requests.size(), c.requests) << "a refusal is not asked again every tick";
    // Both counts are unsigned, so a sum of zero means that each is zero. It matters most after
    // the refusal, where no notice arrives to end the listening.
    EXPECT_EQ(dens_.finished.Count() + dens_.interrupted.Count(), 0u);
  }
  ITeamPortals::Install(nullptr);
}

TEST_F(GoHomeTest, AChaseEndsWhenTheAnimalLeavesItsHome) {
  animal_->AddComponent<SkillController>();  // no skills: it keeps trying
  // The player stays 3 m from the home's centre throughout, so the chase ends because of where the
  // animal is, not the player.
  engine::Object* player = AddPlayer(kHome + glm::vec3(0, 0, 3));
  animal_->GetTransform().SetPosition(kHome);
  auto tree = GoHome();
  TickFor(*tree, 1.0f);
  ASSERT_EQ(mover_->LockedTarget(), player->GetComponent<common::CharacterCache>()) << "a player in its home";
  // Led 15 m out of its extended radius of 10: it turns back within its
  // two-second measuring period.
  animal_->GetTransform().SetPosition(kHome - glm::vec3(15, 0, 0));
  // Half a second more than the measuring period, so the new distance is taken wherever in the
  // period the move fell.
  TickFor(*tree, 2.5f);
  EXPECT_TRUE(WalksHome());
  EXPECT_TRUE(dens_.requests.empty()) << "no den in the scene";
}

}  // namespace
}  // namespace orvane::gralmok
