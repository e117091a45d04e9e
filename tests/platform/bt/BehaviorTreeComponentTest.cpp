/*
 * Steps a real engine World and checks, mostly through a log of task hooks, when a
 * BehaviorTreeComponent starts, ticks, swaps and ends its tree. Asset() builds a one-task tree
 * around Probe, whose log entries carry the tree's name and its owner's, so a test can tell which
 * tree ran on which object. The fixture points Probe's static log at its own vector and keeps a
 * World::Scope open, since Object::Create is given no world. A test sets the asset on the
 * component, calls Frame() and then compares the log, so the order of entries matters as much as
 * their content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bt/BehaviorTreeComponent.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"

namespace {

using bt::Status;

// Records what it is told, tagged with its tree's name and its owner's.
class Probe : public bt::ActionTask {
 public:
  // Static because the registry makes the tasks from JSON, which leaves a test no instance to hand
  // a log to. While it is null, Say() drops the entry.
  static inline std::vector<std::string>* log = nullptr;
  void Describe(bt::TaskFields& f) override { f.Int("frames", frames_); }
  void OnStart() override {
    Say("start");
    left_ = frames_;
  }
  Status OnUpdate() override {
    Say("update");
    // The decrement comes after the comparison, so frames = 2 gives Running, Running, Success. The
    // default of 100 outlasts every test here, so an "end" entry means the tree was stopped from
    // outside.
    return left_-- > 0 ? Status::Running : Status::Success;
  }
  void OnEnd() override { Say("end"); }

 private:
  void Say(const char* what) {
    if (log) log->push_back(Tree().Asset().Name() + "@" + (Owner() ? Owner()->Name() : "none") + ":" + what);
  }
  int frames_ = 100;
  int left_ = 0;
};

// The name goes into the JSON unescaped, so it must not hold quotes or backslashes.
std::shared_ptr<const bt::TreeAsset> Asset(const char* name, int frames) {
  const std::string json = std::string(R"({"name": ")") + name +
                           R"(", "root": {"task": "Test/Probe", "fields": {"frames": )" +
                           std::to_string(frames) + "}}}";
  auto r = bt::TreeAsset::Parse(json);
  EXPECT_TRUE(r.error.empty()) << r.error;
  return r.asset;
}

class BehaviorTreeComponentTest : public ::testing::Test {
 protected:
  BehaviorTreeComponentTest() {
    Probe::log = &log_;
    // The component is given no registry, so Probe goes into the global one. This runs again for
    // each test under the same name.
    bt::TaskRegistry::Get().Register<Probe>("Test/Probe");
  }
  // log_ is destroyed before world_, so the pointer is cleared first: a task that ends while the
  // world is torn down then finds null, not a dead vector.
  ~BehaviorTreeComponentTest() override { Probe::log = nullptr; }
  void Frame() { world_.Step(0.02f); }

  engine::World world_;
  // Declared after world_, so it is built from a live world and closed before that world goes.
  engine::World::Scope scope_{world_};
  std::vector<std::string> log_;
};

TEST_F(BehaviorTreeComponentTest, TicksOncePerFrameOnItsObject) {
  engine::Object* wolf = engine::Object::Create("wolf");
  auto* runner = wolf->AddComponent<bt::BehaviorTreeComponent>();
  runner->SetExternalBehavior(Asset("tier0", 100));
  Frame();
  Frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"tier0@wolf:start", "tier0@wolf:update", "tier0@wolf:update"}));
  EXPECT_EQ(runner->LastStatus(), Status::Running);
}

TEST_F(BehaviorTreeComponentTest, ExternalTreeIsReplacedAtRunTime) {
  engine::Object* wolf = engine::Object::Create("wolf");
  auto* runner = wolf->AddComponent<bt::BehaviorTreeComponent>();
  runner->SetExternalBehavior(Asset("tier0", 100));
  Frame();
  log_.clear();
  const auto tier1 = Asset("tier1", 100);
  runner->SetExternalBehavior(tier1);
  EXPECT_EQ(runner->ExternalBehavior(), tier1);
  Frame();
  // The log is read only after the step. This fixes the order, old tree's end before new tree's
  // start, but not whether the end comes in the setter or in the frame.
  EXPECT_EQ(log_, (std::vector<std::string>{"tier0@wolf:end", "tier1@wolf:start", "tier1@wolf:update"}));
  log_.clear();
  runner->SetExternalBehavior(nullptr);  // a tier without a tree
  Frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"tier1@wolf:end"}));
  EXPECT_EQ(runner->Tree(), nullptr);
  EXPECT_EQ(runner->LastStatus(), Status::Inactive);
}

TEST_F(BehaviorTreeComponentTest, DisablingStopsTheTreeAndEnablingStartsItAgain) {
  engine::Object* wolf = engine::Object::Create("wolf");
  auto* runner = wolf->AddComponent<bt::BehaviorTreeComponent>();
  runner->SetExternalBehavior(Asset("t", 100));
  Frame();
  runner->SetEnabled(false);
  Frame();
  runner->SetEnabled(true);
  Frame();
  // The disabled frame adds no update, and the second start shows that the tree begins anew
  // instead of resuming.
  EXPECT_EQ(log_, (std::vector<std::string>{"t@wolf:start", "t@wolf:update", "t@wolf:end", "t@wolf:start",
                                            "t@wolf:update"}));
}

TEST_F(BehaviorTreeComponentTest, CopiedObjectRunsItsOwnTree) {
  engine::Object* wolf = engine::Object::Create("wolf");
  wolf->AddComponent<bt::BehaviorTreeComponent>()->SetExternalBehavior(Asset("t", 100));
  // Copied before the first frame, when no task has run yet. The two components share the asset
  // but must each build a tree of their own.
  engine::Object* copy = engine::Instantiate(*wolf, nullptr);
  copy->SetName("cub");
  Frame();
  auto* mine = wolf->GetComponent<bt::BehaviorTreeComponent>();
  auto* theirs = copy->GetComponent<bt::BehaviorTreeComponent>();
  ASSERT_NE(theirs->Tree(), nullptr);
  EXPECT_NE(theirs->Tree(), mine->Tree());
  EXPECT_EQ(theirs->ExternalBehavior(), mine->ExternalBehavior());
  EXPECT_EQ(theirs->Tree()->Owner(), copy);
}

TEST_F(BehaviorTreeComponentTest, TreeThatCannotBeBuiltLeavesNone) {
  engine::Object* wolf = engine::Object::Create("wolf");
  auto* runner = wolf->AddComponent<bt::BehaviorTreeComponent>();
  // Parsing does not look task names up, so the unknown name comes to light only when the
  // component builds the tree.
  runner->SetExternalBehavior(bt::TreeAsset::Parse(R"({"root": {"task": "Test/Unknown"}})").asset);
  Frame();
  EXPECT_EQ(runner->Tree(), nullptr);
  EXPECT_FALSE(runner->SetFloat("x", 1.0f));
}

TEST_F(BehaviorTreeComponentTest, DestroyedObjectEndsItsTree) {
  engine::Object* wolf = engine::Object::Create("wolf");
  wolf->AddComponent<bt::BehaviorTreeComponent>()->SetExternalBehavior(Asset("t", 100));
  Frame();
  engine::Destroy(wolf);
  Frame();
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.back(), "t@wolf:end");
}

}  // namespace

namespace {

TEST_F(BehaviorTreeComponentTest, TreesLoadAsResourcesByPath) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "bt_resources";
  std::filesystem::create_directories(root / "Resources" / "AI");
  {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "Resources" / "AI" / "Wolf.json")
        << R"({"$type": "BehaviorTree", "name": "Wolf", "root": {"task": "Test/Probe"}})";
    std::ofstream(root / "Resources" / "AI" / "Broken.json") << R"({"root": {"type": "Nope"}})";
  }
  auto& resources = engine::Resources::Current();
  resources.SetDataRoot(root);
  const auto wolf = engine::Resources::Load<bt::TreeAsset>("AI/Wolf");
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->Name(), "Wolf");
  EXPECT_EQ(engine::Resources::Load<bt::TreeAsset>("AI/Wolf"), wolf);  // one shared asset
  EXPECT_EQ(engine::Resources::Load<bt::TreeAsset>("AI/Broken"), nullptr);

  engine::Object* o = engine::Object::Create("wolf");
  auto* runner = o->AddComponent<bt::BehaviorTreeComponent>();
  runner->SetExternalBehavior(wolf);
  Frame();
  EXPECT_EQ(log_.front(), "Wolf@wolf:start");
  std::filesystem::remove_all(root);
}

}  // namespace
