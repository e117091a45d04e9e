#include <gtest/gtest.h>

#include <set>

#include "AnimalWorld.hpp"
#include "bt/BehaviorTree.hpp"
#include "bt/TaskRegistry.hpp"
#include "bt/TreeAsset.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/animals/AnimalTasks.hpp"
#include "orvane/game/animals/ITeamLookup.hpp"

namespace orvane::gralmok {
namespace {

struct FakeTeams : ITeamLookup {
  std::map<const common::CharacterCache*, int> teams;
  int GetTeam(const common::CharacterCache* c) const override {
    auto it = teams.find(c);
    return it == teams.end() ? 0 : it->second;
  }
};

class AnimalTasksTest : public ::testing::Test, public testing::AnimalWorld {
 protected:
  AnimalTasksTest() {
    RegisterAnimalTasks(bt::TaskRegistry::Get());
    FakeTeams::Install(&teams_);
    animal_ = engine::Object::Create("Animal");
    animal_->AddComponent<common::CharacterCache>();
  }
  ~AnimalTasksTest() override { ITeamLookup::Install(nullptr); }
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

  FakeTeams teams_;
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
  teams_.teams[foe->GetComponent<common::CharacterCache>()] = 1;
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

}  // namespace
}  // namespace orvane::gralmok
