/*
 * Parses JSON into a TreeAsset, builds it against a registry and ticks the resulting BehaviorTree
 * by hand, comparing the status of each tick. Countdown, Above and CopyTransform are the leaves:
 * the first counts its hook calls in a map owned by the fixture, the other two read and write the
 * tree's shared variables. Tests of well-formed trees go through Make(), which turns any error or
 * build problem into a test failure, while tests of bad input call Parse and Build themselves to
 * look at the reasons. Variables are changed between ticks, so their effect shows in the next
 * status and in the hook counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bt/BehaviorTree.hpp"
#include "bt/TaskFields.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace {

using bt::Status;

// Counts its hooks; runs for `frames` ticks, then answers `result`.
struct Hooks {
  int awake = 0, start = 0, update = 0, end = 0;
};

// Tasks with the same id add to the same counters, so a test that must tell two branches apart
// gives each its own id.
class Countdown : public bt::ActionTask {
 public:
  static inline std::map<std::string, Hooks>* log = nullptr;
  // A field missing from the JSON keeps its initializer: zero frames, success, and the id
  // "countdown".
  void Describe(bt::TaskFields& f) override {
    f.Int("frames", frames_);
    f.String("id", id_);
    f.Bool("fail", fail_);
  }
  void OnAwake() override { ++H().awake; }
  void OnStart() override {
    ++H().start;
    // Reloaded at each start, so a task started again runs its full number of frames and not what
    // an aborted run left over.
    left_ = frames_;
  }
  Status OnUpdate() override {
    ++H().update;
    // Must come before the countdown: a negative left_ would fail the "> 0" test below and finish
    // the task on its first update.
    if (frames_ < 0) return Status::Running;  // forever
    // With frames = 3, left_ reads 3, 2, 1 for three Running answers and 0 on the fourth update,
    // which gives the result. With frames = 0 the first update already finishes.
    if (left_-- > 0) return Status::Running;
    return fail_ ? Status::Failure : Status::Success;
  }
  void OnEnd() override { ++H().end; }

 private:
  // Creates zeroed counters the first time an id is seen. It does not check log for null, so a
  // tree must be gone before the fixture clears the pointer; OnEnd can still be called from a
  // running tree's destructor.
  Hooks& H() { return (*log)[id_]; }
  int frames_ = 0;
  int left_ = 0;
  bool fail_ = false;
  std::string id_ = "countdown";
};

// Succeeds while its shared float is above zero.
class Above : public bt::ConditionalTask {
 public:
  void Describe(bt::TaskFields& f) override { f.Float("value", value_); }
  // Reads the variable afresh at each update, so a value set between ticks counts from the next
  // check on. Zero itself is a failure.
  Status OnUpdate() override { return value_.Value() > 0.0f ? Status::Success : Status::Failure; }

 private:
  bt::SharedFloat value_;
};

// Copies one shared transform into another.
class CopyTransform : public bt::ActionTask {
 public:
  void Describe(bt::TaskFields& f) override {
    f.Transform("from", from_);
    f.Transform("to", to_);
  }
  Status OnUpdate() override {
    // A transform that was not set, or whose object is destroyed, tests as false, so nothing is
    // written to the target variable in that case.
    if (!from_) return Status::Failure;
    to_.SetValue(from_.Value());
    return Status::Success;
  }

 private:
  bt::SharedTransform from_, to_;
};

class BehaviorTreeTest : public ::testing::Test {
 protected:
  BehaviorTreeTest() {
    Countdown::log = &hooks_;
    registry_.Register<Countdown>("Test/Countdown");
    registry_.Register<Above>("Test/Above");
    registry_.Register<CopyTransform>("Test/CopyTransform");
  }
  // Trees are locals of the test bodies and are destroyed before this runs, so their last OnEnd
  // calls still find the map.
  ~BehaviorTreeTest() override { Countdown::log = nullptr; }

  // Uses EXPECT because googletest's ASSERT macros need a function returning void. After a failed
  // build the caller therefore gets a null tree.
  std::unique_ptr<bt::BehaviorTree> Make(const std::string& json) {
    bt::TreeAssetResult a = bt::TreeAsset::Parse(json, "test");
    EXPECT_TRUE(a.error.empty()) << a.error;
    bt::BuildResult b = bt::BehaviorTree::Build(a.asset, registry_);
    EXPECT_TRUE(b.error.empty()) << b.error;
    for (const auto& p : b.problems) ADD_FAILURE() << p;
    return std::move(b.tree);
  }

  std::map<std::string, Hooks> hooks_;
  // A registry of the fixture's own, passed to Build, so these task names do not enter the global
  // one.
  bt::TaskRegistry registry_;
};

// Flag starts at 1, so the condition lets the countdown begin. "abort": "Self" has the sequence
// check that condition again while the countdown is running, which a plain sequence would not do.
const char* kGuardedCountdown = R"({
  "restartWhenComplete": false,
  "variables": [{"name": "Flag", "type": "Float", "value": 1}],
  "root": {"type": "Sequence", "abort": "Self", "children": [
    {"task": "Test/Above", "fields": {"value": {"var": "Flag"}}},
    {"task": "Test/Countdown", "fields": {"frames": 3}}
  ]}
})";

TEST_F(BehaviorTreeTest, TaskRunningForThreeFramesThenSucceeds) {
  auto tree = Make(kGuardedCountdown);
  // Three frames take four ticks: left_ goes 3, 2, 1, 0, and the tick that finds 0 reports
  // success.
  const Status expected[] = {Status::Running, Status::Running, Status::Running, Status::Success};
  for (Status s : expected) EXPECT_EQ(tree->Tick(), s);
  // References into a std::map stay valid when other keys are added, so h also shows the counts
  // after the later tick.
  const Hooks& h = hooks_["countdown"];
  EXPECT_EQ(h.awake, 1);
  EXPECT_EQ(h.start, 1);
  EXPECT_EQ(h.update, 4);
  EXPECT_EQ(h.end, 1);
  EXPECT_EQ(tree->Tick(), Status::Success);  // finished and not restarting
  EXPECT_EQ(h.update, 4);
}

TEST_F(BehaviorTreeTest, ConditionTurningFalseAbortsTheRunningTask) {
  auto tree = Make(kGuardedCountdown);
  EXPECT_EQ(tree->Tick(), Status::Running);
  EXPECT_EQ(tree->Tick(), Status::Running);
  ASSERT_TRUE(tree->Variables().SetFloat("Flag", 0.0f));  // set from outside
  // After two updates the countdown still has a frame left and would answer Running here, so the
  // failure can only come from the condition.
  EXPECT_EQ(tree->Tick(), Status::Failure);
  const Hooks& h = hooks_["countdown"];
  EXPECT_EQ(h.update, 2);  // not ticked once the condition failed
  EXPECT_EQ(h.end, 1);     // but told it was aborted
}

TEST_F(BehaviorTreeTest, LowerPriorityAbortInterruptsTheFallbackBranch) {
  auto tree = Make(R"({
    "variables": [{"name": "Seen", "type": "Float"}],
    "root": {"type": "Selector", "children": [
      {"type": "Sequence", "abort": "LowerPriority", "children": [
        {"task": "Test/Above", "fields": {"value": {"var": "Seen"}}},
        {"task": "Test/Countdown", "fields": {"frames": -1, "id": "chase"}}
      ]},
      {"task": "Test/Countdown", "fields": {"frames": -1, "id": "wander"}}
    ]}
  })");
  // Seen has no value in the JSON and reads as 0, so the first branch fails and the selector falls
  // back to "wander". Both countdowns use -1 and never finish by themselves; only an abort can
  // move the tree between branches.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tree->Tick(), Status::Running);
  EXPECT_EQ(hooks_["wander"].update, 3);
  EXPECT_EQ(hooks_["chase"].start, 0);
  tree->Variables().SetFloat("Seen", 1.0f);
  EXPECT_EQ(tree->Tick(), Status::Running);
  EXPECT_EQ(hooks_["wander"].end, 1);
  // Still 3: the condition is checked before the running branch is updated, so "wander" is ended
  // without another update and "chase" starts within the same tick.
  EXPECT_EQ(hooks_["wander"].update, 3);
  EXPECT_EQ(hooks_["chase"].start, 1);
  EXPECT_EQ(hooks_["chase"].update, 1);
  // Without a change of the condition the running branch stays.
  tree->Tick();
  EXPECT_EQ(hooks_["chase"].start, 1);
  EXPECT_EQ(hooks_["chase"].update, 2);
}

TEST_F(BehaviorTreeTest, CompositesAndDecoratorsAnswerAsTheirChildrenDo) {
  struct Case {
    const char* root;
    std::vector<Status> ticks;
  };
  // Each row lists the statuses from the first tick on. A composite moves to its next child within
  // one tick: in the first row the failing child and the first update of its sibling share tick 1,
  // which is Running, and the sibling succeeds in tick 2. In the first Parallel row the children
  // finish in ticks 2 and 3, and the parent succeeds only in tick 3. In the second, the failure in
  // tick 2 decides although the other child would run forever.
  const Case cases[] = {
      // Selector takes the first success.
      {R"({"type":"Selector","children":[{"task":"Test/Countdown","fields":{"fail":true}},
                                        {"task":"Test/Countdown","fields":{"frames":1}}]})",
       {Status::Running, Status::Success}},
      // Sequence stops at the first failure.
      {R"({"type":"Sequence","children":[{"task":"Test/Countdown","fields":{"fail":true}},
                                        {"task":"Test/Countdown","fields":{"frames":5}}]})",
       {Status::Failure}},
      // Parallel: success when all succeed, ticked together.
      {R"({"type":"Parallel","children":[{"task":"Test/Countdown","fields":{"frames":1}},
                                        {"task":"Test/Countdown","fields":{"frames":2}}]})",
       {Status::Running, Status::Running, Status::Success}},
      // Parallel: the first failure fails it.
      {R"({"type":"Parallel","children":[{"task":"Test/Countdown","fields":{"frames":-1}},
                                        {"task":"Test/Countdown","fields":{"frames":1,"fail":true}}]})",
       {Status::Running, Status::Failure}},
      {R"({"type":"Inverter","child":{"task":"Test/Countdown","fields":{"fail":true}}})", {Status::Success}},
      // Repeater: one pass per tick.
      {R"({"type":"Repeater","count":3,"child":{"task":"Test/Countdown"}})",
       {Status::Running, Status::Running, Status::Success}},
      {R"({"type":"Repeater","repeatForever":true,"endOnFailure":true,
           "child":{"task":"Test/Countdown","fields":{"fail":true}}})",
       {Status::Failure}},
  };
  // The rows leave out the id, so their tasks share one set of counters; only the statuses are
  // compared here.
  for (const Case& c : cases) {
    auto tree = Make(std::string(R"({"restartWhenComplete": false, "root": )") + c.root + "}");
    // Stops here on a null tree, which the ticks below would dereference.
    ASSERT_TRUE(tree);
    for (std::size_t i = 0; i < c.ticks.size(); ++i)
      EXPECT_EQ(tree->Tick(), c.ticks[i]) << c.root << " tick " << i;
  }
}

TEST_F(BehaviorTreeTest, FinishedTreeRestartsWhenItsAssetSaysSo) {
  // "restartWhenComplete" is left out, so this also fixes the default: a finished tree runs again.
  auto tree = Make(R"({"root": {"task": "Test/Countdown", "fields": {"frames": 1}}})");
  EXPECT_EQ(tree->Tick(), Status::Running);
  EXPECT_EQ(tree->Tick(), Status::Success);
  EXPECT_EQ(tree->Tick(), Status::Running);  // started over
  EXPECT_EQ(hooks_["countdown"].start, 2);
  // Restarting reuses the task instances, so OnAwake is not called a second time.
  EXPECT_EQ(hooks_["countdown"].awake, 1);
}

TEST_F(BehaviorTreeTest, SharedTransformsAreSetFromOutsideAndWrittenByTasks) {
  auto tree = Make(R"({
    "variables": [{"name": "A", "type": "Transform"}, {"name": "B", "type": "Transform"}],
    "root": {"task": "Test/CopyTransform", "fields": {"from": {"var": "A"}, "to": {"var": "B"}}}
  })");
  // A holds no transform, so the copy fails. The tree restarts by default, which is why later
  // ticks run the task again after A is set.
  EXPECT_EQ(tree->Tick(), Status::Failure);  // nothing set yet
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* prey = engine::Object::Create("prey");
  engine::Transform* target = &prey->GetTransform();
  ASSERT_TRUE(tree->Variables().SetTransform("A", target));
  EXPECT_FALSE(tree->Variables().SetTransform("Missing", target));
  EXPECT_FALSE(tree->Variables().SetFloat("A", 1.0f));  // wrong type
  EXPECT_EQ(tree->Tick(), Status::Success);
  EXPECT_EQ(tree->Variables().GetTransform("B"), target);
  // A destroyed target reads as missing, never as a dangling pointer.
  engine::Destroy(prey);
  world.Step(0.02f);
  EXPECT_EQ(tree->Variables().GetTransform("B"), nullptr);
  // A pointed at the same object as B and is now empty too, so the copy fails as it did at first.
  EXPECT_EQ(tree->Tick(), Status::Failure);
}

// A tree measures from the object it runs on through a variable that holds
// that object's transform from the build on.
TEST_F(BehaviorTreeTest, AnOwnerTransformVariableHoldsTheObjectThatRunsTheTree) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* wolf = engine::Object::Create("wolf");
  const bt::TreeAssetResult asset = bt::TreeAsset::Parse(R"({
    "variables": [{"name": "Self", "type": "Transform", "value": "owner"}, {"name": "Seen", "type": "Transform"}],
    "root": {"task": "Test/CopyTransform", "fields": {"from": {"var": "Self"}, "to": {"var": "Seen"}}}
  })");
  ASSERT_TRUE(asset.error.empty()) << asset.error;
  // "owner" is resolved from the third argument of Build, so the first tick already has a
  // transform to copy without any call to SetTransform.
  const bt::BuildResult owned = bt::BehaviorTree::Build(asset.asset, registry_, wolf);
  ASSERT_NE(owned.tree, nullptr);
  EXPECT_EQ(owned.tree->Tick(), Status::Success);
  EXPECT_EQ(owned.tree->Variables().GetTransform("Seen"), &wolf->GetTransform());
  // The asset is shared by both builds. Without an owner the build still succeeds and Self stays
  // empty, so the trouble shows only as a failing task.
  const bt::BuildResult ownerless = bt::BehaviorTree::Build(asset.asset, registry_);
  ASSERT_NE(ownerless.tree, nullptr);
  EXPECT_EQ(ownerless.tree->Tick(), Status::Failure) << "no owner, nothing to measure from";
}

TEST_F(BehaviorTreeTest, MalformedAssetsAreRefusedWithAReason) {
  // The second string is only a part of the expected error, so the text around it may change. The
  // task name "a" is not registered, which does not matter because Parse does not look names up.
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "not a JSON object"},
      {R"({"variables": []})", "no \"root\""},
      {R"({"root": {"type": "Loop", "children": []}})", "unknown node type"},
      {R"({"root": {"type": "Sequence", "children": []}})", "at least one child"},
      {R"({"root": {"type": "Inverter", "children": [{"task": "a"}, {"task": "b"}]}})", "exactly one child"},
      {R"({"root": {"type": "Parallel", "abort": "Self", "children": [{"task": "a"}]}})", "only a Sequence"},
      {R"({"root": {"type": "Sequence", "abort": "Sometimes", "children": [{"task": "a"}]}})",
       "\"abort\" must be"},
      {R"({"root": {"type": "Repeater", "count": 0, "child": {"task": "a"}}})", "\"count\""},
      // Past the int range: would wrap to 1 and 0.
      {R"({"root": {"type": "Repeater", "count": 4294967297, "child": {"task": "a"}}})", "\"count\""},
      {R"({"variables": [{"name": "X", "type": "Int", "value": 4294967296}], "root": {"task": "a"}})",
       "wrong kind"},
      {R"({"variables": [{"name": "X", "type": "Vector"}], "root": {"task": "a"}})", "a variable needs"},
      {R"({"variables": [{"name": "X", "type": "Float", "value": "owner"}], "root": {"task": "a"}})",
       "wrong kind"},
      {R"({"variables": [{"name": "X", "type": "Transform", "value": "self"}], "root": {"task": "a"}})",
       "wrong kind"},
      {R"({"variables": [{"name": "X", "type": "Float"}, {"name": "X", "type": "Int"}], "root": {"task": "a"}})",
       "declared twice"},
  };
  for (const auto& [json, reason] : cases) {
    const bt::TreeAssetResult r = bt::TreeAsset::Parse(json, "bad");
    EXPECT_EQ(r.asset, nullptr) << json;
    EXPECT_NE(r.error.find(reason), std::string::npos) << json << " -> " << r.error;
  }
  // Too deep: a chain of inverters.
  std::string deep = R"({"task": "Test/Countdown"})";
  // Each pass wraps the text so far, giving 70 inverters around one task. The exact depth limit is
  // not fixed by this test.
  for (int i = 0; i < 70; ++i) deep = R"({"type": "Inverter", "child": )" + deep + "}";
  EXPECT_NE(bt::TreeAsset::Parse(R"({"root": )" + deep + "}").error.find("deeper"), std::string::npos);
}

TEST_F(BehaviorTreeTest, UnknownTasksFailTheBuildAndBadFieldsKeepDefaults) {
  auto unknown = bt::TreeAsset::Parse(R"({"root": {"task": "Test/Nope"}})");
  // The asset itself is valid: names are looked up by Build, which knows the registry, and not by
  // Parse.
  ASSERT_TRUE(unknown.asset);
  const bt::BuildResult b = bt::BehaviorTree::Build(unknown.asset, registry_);
  EXPECT_EQ(b.tree, nullptr);
  EXPECT_NE(b.error.find("Test/Nope"), std::string::npos);

  auto badFields =
      bt::TreeAsset::Parse(R"({"restartWhenComplete": false, "root": {"type": "Sequence", "children": [
      {"task": "Test/Above", "fields": {"value": {"var": "Nowhere"}}},
      {"task": "Test/Countdown", "fields": {"frames": "three", "colour": 2}}]}})");
  ASSERT_TRUE(badFields.asset);
  const bt::BuildResult built = bt::BehaviorTree::Build(badFields.asset, registry_);
  // Problems with fields are reported beside a usable tree, unlike an unknown task, which leaves
  // no tree at all.
  ASSERT_TRUE(built.tree);
  EXPECT_EQ(built.problems.size(), 3u);            // unknown variable, wrong kind, unknown field
  // The sequence stops at Above and never reaches the countdown, so this status says nothing about
  // the default of "frames".
  EXPECT_EQ(built.tree->Tick(), Status::Failure);  // Above's value stays 0
}

TEST_F(BehaviorTreeTest, IntegerFieldsPastTheIntRangeAreRefusedNotWrapped) {
  // 2^32 - 1 would wrap to -1, which Countdown takes for "run forever".
  auto asset = bt::TreeAsset::Parse(
      R"({"restartWhenComplete": false, "root": {"task": "Test/Countdown", "fields": {"frames": 4294967295}}})");
  ASSERT_TRUE(asset.asset);
  const bt::BuildResult built = bt::BehaviorTree::Build(asset.asset, registry_);
  ASSERT_TRUE(built.tree);
  ASSERT_EQ(built.problems.size(), 1u);
  EXPECT_NE(built.problems[0].find("frames"), std::string::npos);
  // A wrapped -1 would answer Running here, so this status tells the two outcomes apart.
  EXPECT_EQ(built.tree->Tick(), Status::Success);  // frames kept its default of 0
}

TEST_F(BehaviorTreeTest, StopAbortsAndTheNextTickStartsFromTheRoot) {
  auto tree = Make(R"({"root": {"task": "Test/Countdown", "fields": {"frames": 5}}})");
  tree->Tick();
  tree->Stop();
  EXPECT_EQ(hooks_["countdown"].end, 1);
  tree->Tick();
  EXPECT_EQ(hooks_["countdown"].start, 2);
  // Destroyed by hand so that the count can be read afterwards; the second run still had frames
  // left and so ends by abort.
  tree.reset();  // a running tree tells its task on destruction
  EXPECT_EQ(hooks_["countdown"].end, 2);
}

}  // namespace
