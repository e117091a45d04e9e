// The shipped behaviour trees: each builds from the game's tasks, and every
// task the animals have is in one of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "bt/BehaviorTree.hpp"
#include "bt/TaskRegistry.hpp"
#include "bt/TreeAsset.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/game/animals/AnimalTasks.hpp"
#include "tests/app/content/ShippedContentFiles.hpp"
#include "tests/app/content/ShippedContentFixture.hpp"

namespace {

using shipped_content::ShippedContentTest;

void CollectTasks(const nlohmann::json& node, std::set<std::string>& tasks) {
  if (!node.is_object()) return;
  if (node.contains("task")) tasks.insert(node.value("task", ""));
  if (node.contains("child")) CollectTasks(node["child"], tasks);
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
    CollectTasks(child, tasks);
}

// The animals' tasks. The random spawn-area destination is in no tree: it
// succeeds once the destination is set, and no task of the animals waits for
// the walk there (the wander picks its own destinations at once), so a tree
// would pick a new area on every tick.
const char* const kAnimalTasks[] = {
    "Orvane/CanUseTeamPortal",      "Orvane/PlayerWithinDistance",     "Orvane/NpcWithinDistance",
    "Orvane/SetNavMeshAgentTarget", "Orvane/RemoveNavMeshAgentTarget", "Orvane/WanderAroundSpawnPoint",
    "Orvane/UseRandomSkill",        "Orvane/TurnTowardsTransform",     "Orvane/WithinDenRange",
    "Orvane/TeleportToDen",         "Orvane/SpawnPointWithinDistance", "Orvane/TransformsInRange",
    "Orvane/PlayerWithinSpawnArea", "Orvane/TransformWithinSpawnArea",
};

TEST_F(ShippedContentTest, EveryShippedTreeBuildsAndEveryAnimalTaskIsInOne) {
  bt::TaskRegistry& registry = bt::TaskRegistry::Get();
  orvane::gralmok::RegisterAnimalTasks(registry);
  std::set<std::string> used;
  int trees = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataRoot() / "Resources" / "AI")) {
    const std::string path = "AI/" + entry.path().stem().string();
    SCOPED_TRACE(path);
    CollectTasks(shipped_content::ReadDocument(entry.path()).value("root", nlohmann::json::object()), used);
    auto asset = engine::Resources::Load<bt::TreeAsset>(path);
    ASSERT_NE(asset, nullptr);
    engine::Object* owner = engine::Object::Create("Owner");
    const bt::BuildResult built = bt::BehaviorTree::Build(asset, registry, owner);
    if (path == "AI/AutoplayBot") continue;  // the bot's own tasks register with its behaviour
    EXPECT_TRUE(built.error.empty()) << built.error;
    for (const std::string& problem : built.problems) ADD_FAILURE() << problem;
    ++trees;
  }
  EXPECT_GE(trees, 4);
  for (const char* task : kAnimalTasks) {
    EXPECT_TRUE(registry.Contains(task)) << task;
    EXPECT_TRUE(used.contains(task)) << task << " is in no shipped tree";
  }
}

}  // namespace
