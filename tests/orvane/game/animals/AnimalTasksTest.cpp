#include <gtest/gtest.h>

#include <set>

#include "AnimalWorld.hpp"
#include "bt/BehaviorTree.hpp"
#include "bt/TaskRegistry.hpp"
#include "bt/TreeAsset.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/animals/AnimalTasks.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/ITeamPortals.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {
namespace {

class AnimalTasksTest : public ::testing::Test, public testing::AnimalWorld {
 protected:
  AnimalTasksTest() {
    RegisterAnimalTasks(bt::TaskRegistry::Get());
    animal_ = engine::Object::Create("Animal");
    animal_->AddComponent<common::CharacterCache>();
    // The client's offline room, of which this device is the only participant.
    client_.AttachToWorld(world_);
    client_.SetOfflineMode(true);
    client_.CreateRoom("", {});
  }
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
    const std::string node = R"({"task": ")" + task + R"(", "fields": )" + fields + "}";
    const std::string root = watched ? R"({"type": "Sequence", "abort": "Self", "children": [)" + node +
                                           R"(, {"task": "Orvane/WanderAroundSpawnPoint"}]})"
                                     : node;
    auto asset = bt::TreeAsset::Parse(
        R"({"variables": [{"name": "T", "type": "Transform"}, {"name": "U", "type": "Transform"}], "root": )" +
        root + "}");
    EXPECT_TRUE(asset.error.empty()) << asset.error;
    auto built = bt::BehaviorTree::Build(asset.asset, bt::TaskRegistry::Get(), animal_);
    EXPECT_TRUE(built.error.empty()) << built.error;
    return std::move(built.tree);
  }
  engine::Transform* Target(bt::BehaviorTree& tree) { return tree.Variables().GetTransform("T"); }
  // Ticks the tree every step, as the runtime does; the answer of the last.
  bt::Status TickFor(bt::BehaviorTree& tree, float seconds) {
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
  UseRandomSkill::ShuffledExecutionOrder(0, order);
  EXPECT_TRUE(order.empty());
  UseRandomSkill::ShuffledExecutionOrder(1, order);
  EXPECT_EQ(order, std::vector<int>{0});
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 300; ++i) {
    UseRandomSkill::ShuffledExecutionOrder(3, order);
    seen.insert(order);
  }
  EXPECT_EQ(seen.size(), 6u) << "every permutation of three";
}

TEST_F(AnimalTasksTest, PlayersCountByTheirRelationToTheAnimalsTeam) {
  engine::Object* mate = AddPlayer({0, 0, 3});
  engine::Object* foe = AddPlayer({0, 0, 5});
  network::TeamProperty::SetTeam(client_.LocalPlayer(), Team::red);
  OwnLocally(animal_);
  OwnLocally(mate);
  ASSERT_EQ(network::TeamProperty::GetTeam(mate->GetComponent<common::CharacterCache>()), Team::red);
  ASSERT_EQ(network::TeamProperty::GetTeam(foe->GetComponent<common::CharacterCache>()), Team::none)
      << "no networked owner: no team";
  const struct {
    int type;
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
  auto tree =
      Tree("Orvane/PlayerWithinDistance",
           R"({"radius": 30, "returnedTransform": {"var": "T"}, "playerType": 2, "refreshRate": 10})", true);
  tree->Tick();
  ASSERT_EQ(Target(*tree), &first->GetTransform());
  second->GetTransform().SetPosition({0, 0, 4.8f});  // 0.2 m nearer: within the inertia
  for (int i = 0; i < 400; ++i) {
    world_.Step(0.02f);
    tree->Tick();
  }
  EXPECT_EQ(Target(*tree), &first->GetTransform());
  second->GetTransform().SetPosition({0, 0, 4.0f});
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
  Steps(0.2f);
  tree->Tick();
  world_.Step(0.02f);
  EXPECT_EQ(tree->Tick(), bt::Status::Success);
  tree->Variables().SetTransform("U", nullptr);
  Steps(0.2f);
  tree->Tick();
  world_.Step(0.02f);
  EXPECT_EQ(tree->Tick(), bt::Status::Success) << "the last distance stays";
}

TEST_F(AnimalTasksTest, TurningTowardsATargetStraightBehindStillTurns) {
  animal_->AddComponent<common::NavMeshAgentController>();
  engine::Object* target = engine::Object::Create("Target");
  target->GetTransform().SetPosition({0, 0, -5});
  auto tree = Tree("Orvane/TurnTowardsTransform", R"({"targetTransform": {"var": "T"}, "angle": 10})");
  tree->Variables().SetTransform("T", &target->GetTransform());
  bt::Status status = bt::Status::Running;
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
  animal_->GetTransform().SetPosition({30, 0, 0});
  info->SetSpawnArea(AddArea(0, 0, {0, 0, 0}));
  engine::Object* far = AddPlayer({0, 0, 4.5f});
  engine::Object* near = AddPlayer({0, 0, 3});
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
  far->GetTransform().SetPosition({0, 0, 7});
  EXPECT_EQ(TickFor(*tree, 0.2f), bt::Status::Failure) << "outside the radius of 5";

  logging::Capture capture;
  info->SetSpawnArea(nullptr);
  EXPECT_EQ(tree->Tick(), bt::Status::Failure);
  EXPECT_TRUE(capture.Contains("Could not find SpawnArea reference!"));
}

TEST_F(AnimalTasksTest, TransformWithinSpawnAreaIsInsideUntilMeasuredThenByTheChosenRadius) {
  auto* info = animal_->AddComponent<GralNPCInfo>();
  info->NpcType = "Rabbit";
  info->SetSpawnArea(AddArea(0, 0, {0, 0, 0}));
  engine::Object* thing = engine::Object::Create("Thing");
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
    EXPECT_EQ(tree->Tick(), bt::Status::Success) << "before the first measurement";
    EXPECT_EQ(TickFor(*tree, 20.0f), c.measured) << c.radiusType;
    tree->Variables().SetTransform("T", nullptr);
    EXPECT_EQ(TickFor(*tree, 11.0f), bt::Status::Failure) << "nothing to check is never inside";
  }
  logging::Capture capture;
  info->SetSpawnArea(nullptr);
  auto tree = Tree("Orvane/TransformWithinSpawnArea", R"({"transformToCheck": {"var": "T"}})");
  EXPECT_EQ(tree->Tick(), bt::Status::Failure);
  EXPECT_TRUE(capture.Contains("Spawn Area has not been initialized for Rabbit instance!"));
}

TEST_F(AnimalTasksTest, ARandomSpawnAreaBecomesTheDestinationOnlyWhenWithinTheSeekRadius) {
  auto* mover = animal_->AddComponent<common::NavMeshAgentController>();
  AddArea(0, 0, {100, 0, 0}, 1.0f);
  auto tree = Tree("Orvane/SetDestinationPointInsideRandomSpawnArea", R"({"seekRadius": 10})");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tree->Tick(), bt::Status::Running) << "the only area is too far";
  AddArea(1, 0, {4, 0, 0}, 1.0f);
  bt::Status status = bt::Status::Running;
  for (int i = 0; i < 200 && status == bt::Status::Running; ++i) status = tree->Tick();
  ASSERT_EQ(status, bt::Status::Success);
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
  ITeamPortals::Install(&portals);
  EXPECT_EQ(tree->Tick(), bt::Status::Failure);
  EXPECT_EQ(portals.asked, animal_->GetComponent<common::CharacterCache>());
  portals.allowed = true;
  EXPECT_EQ(tree->Tick(), bt::Status::Success);
  ITeamPortals::Install(nullptr);
}

}  // namespace
}  // namespace orvane::gralmok
