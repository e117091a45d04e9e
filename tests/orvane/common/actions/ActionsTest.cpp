#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionContexts.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/CommandParamsData.hpp"
#include "orvane/common/actions/TargetCommand.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/MultiInstancePool.hpp"

namespace orvane::common {
namespace {

struct Journal {
  std::vector<std::string> lines;
  bool Has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// Writes down when it runs and resets, with the game time.
class RecordCommand : public Command {
 public:
  std::string tag;
  float duration = 0.0f;
  Journal* journal = nullptr;
  float Duration() const override { return duration; }

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    float run = 0.0f;
    params->TryGetFloat("run", run);
    Write("exec " + tag + " run" + std::to_string(static_cast<int>(run)));
  }
  void OnStopAndReset() override { Write("reset " + tag); }

 private:
  void Write(const std::string& what) {
    if (!journal) return;
    const int ms = static_cast<int>(GetWorld().GetTime().time * 1000.0 + 0.5);
    journal->lines.push_back(std::to_string(ms) + " " + what);
  }
};

// Writes "<frame> <tag>" into a journal.
void Note(Journal* journal, const engine::Component& by, const std::string& tag) {
  if (journal) journal->lines.push_back(std::to_string(by.GetWorld().GetTime().frameCount) + " " + tag);
}

// Reports the objects of a list it is pointed at, at every check.
class ListTargetCommand : public TargetCommand {
 public:
  std::vector<engine::Object*>* seen = nullptr;
  bool ignorePrevious = false;
  int checks = 0;
  // Where each check is noted, when set.
  Journal* journal = nullptr;
  std::string tag;

 protected:
  void FindTargets() override {
    ++checks;
    Note(journal, *this, tag);
    if (!seen) return;
    for (engine::Object* o : *seen) ReportTarget(o, ignorePrevious);
  }
};

// A routine that resumes every frame and notes each resume.
class FrameTicker : public engine::Component {
 public:
  Journal* journal = nullptr;
  engine::Routine Tick() {
    for (;;) {
      co_await engine::WaitFrame{};
      Note(journal, *this, "tick");
    }
  }
};

class ActionsTest : public ::testing::Test {
 protected:
  ActionsTest() : scope_(world_) {
    holder_ = engine::Object::Create("holder");
    holder_->SetActive(false);
  }
  // An action template under an inactive holder: it never runs itself.
  Action* MakeTemplate(engine::Object* parentHolder = nullptr) {
    engine::Object* o = engine::Object::Create(
        "Act", parentHolder ? &parentHolder->GetTransform() : &holder_->GetTransform());
    return o->AddComponent<Action>();
  }
  RecordCommand* AddRecord(Action* a, const std::string& tag, float delay, float duration) {
    auto* c = a->GetObject().AddComponent<RecordCommand>();
    c->tag = tag;
    c->delay = delay;
    c->duration = duration;
    c->journal = &journal_;
    return c;
  }
  ActionParamsPtr Params(int run = 0) {
    auto p = std::make_shared<ActionParams>();
    p->Set("run", static_cast<float>(run));
    return p;
  }
  void RunFor(float seconds) {
    const int frames = static_cast<int>(seconds / 0.1f + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Step(0.1f);
  }

  engine::World world_;
  engine::World::Scope scope_;
  engine::Object* holder_ = nullptr;
  Journal journal_;
};

TEST_F(ActionsTest, RunsCommandsInOrderWithDelaysCompletesAndReturnsToThePool) {
  Action* tmpl = MakeTemplate();
  AddRecord(tmpl, "a", 0.0f, 2.0f);
  AddRecord(tmpl, "b", 0.5f, 0.0f);
  AddRecord(tmpl, "c", 1.0f, 0.5f);
  AddRecord(tmpl, "d", -2.0f, 0.0f);  // a negative delay runs at once

  ActionManager* manager = ActionManager::Instance();
  Action* instance = manager->ExecuteAction(tmpl, Params(1)).Get();
  ASSERT_NE(instance, nullptr);
  ASSERT_NE(instance, tmpl);
  EXPECT_FLOAT_EQ(instance->Duration(), 2.0f);
  int completed = 0;
  instance->OnCompleted.Add([&](Action*) { ++completed; });

  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"0 exec a run1", "0 exec d run1"}));
  RunFor(2.5f);
  EXPECT_TRUE(journal_.Has("500 exec b run1"));
  EXPECT_TRUE(journal_.Has("1000 exec c run1"));
  EXPECT_TRUE(journal_.Has("1500 reset c"));
  EXPECT_TRUE(journal_.Has("2000 reset a"));
  EXPECT_EQ(completed, 1);
  // Back in the pool, switched off, and handed out again next time.
  EXPECT_FALSE(instance->GetObject().ActiveSelf());
  auto pool = MultiInstancePool<Action>::Instance();
  EXPECT_EQ(pool->FreeCount(tmpl), 1u);
  EXPECT_EQ(manager->ExecuteAction(tmpl, Params(2)).Get(), instance);
  EXPECT_EQ(pool->FreeCount(tmpl), 0u);
}

TEST_F(ActionsTest, CommandResetByHandKeepsTheActionRunningUntilStopped) {
  Action* tmpl = MakeTemplate();
  AddRecord(tmpl, "a", 0.0f, 0.0f)->resetUponDurationExpired = false;
  ActionManager* manager = ActionManager::Instance();
  const ActionRun run = manager->ExecuteAction(tmpl, Params());
  Action* instance = run.Get();
  int completed = 0;
  instance->OnCompleted.Add([&](Action*) { ++completed; });
  RunFor(3.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(journal_.Has("0 reset a"));
  manager->StopAction(run);
  EXPECT_EQ(journal_.lines.back(), "3000 reset a");
  EXPECT_FALSE(instance->GetObject().ActiveSelf());
}

// A pooled instance executed again while it runs: the earlier run's pending
// delayed command and completion must not reach into the new run.
TEST_F(ActionsTest, ReExecutingARunningInstanceDropsTheEarlierRunsPendingWork) {
  engine::Object* o = engine::Object::Create("Shared");
  Action* shared = o->AddComponent<Action>();
  AddRecord(shared, "a", 0.0f, 2.0f);
  AddRecord(shared, "late", 1.0f, 0.0f);
  ActionManager* manager = ActionManager::Instance();
  manager->SetPoolType(PoolType::SingleInstance);
  int completed = 0;
  shared->OnCompleted.Add([&](Action*) { ++completed; });

  ASSERT_EQ(manager->ExecuteAction(shared, Params(1)).Get(), shared);
  RunFor(0.5f);
  ASSERT_EQ(manager->ExecuteAction(shared, Params(2)).Get(), shared);
  RunFor(1.7f);  // to 2.2 s: the first run would have completed at 2.0
  EXPECT_FALSE(journal_.Has("1000 exec late run1"));
  EXPECT_FALSE(journal_.Has("1000 exec late run2"));
  EXPECT_TRUE(journal_.Has("1500 exec late run2"));
  EXPECT_EQ(completed, 0);
  RunFor(0.4f);
  EXPECT_EQ(completed, 1);
}

TEST_F(ActionsTest, FoundTargetsAreForwardedOncePerRunAndLostWhenNoCommandSeesThem) {
  Action* tmpl = MakeTemplate();
  std::vector<engine::Object*> nearA, nearB;
  for (int i = 0; i < 2; ++i) {
    auto* t = tmpl->GetObject().AddComponent<ListTargetCommand>();
    t->resetUponDurationExpired = false;
    t->seen = i == 0 ? &nearA : &nearB;
  }
  engine::Object* wolf = engine::Object::Create("wolf");
  engine::Object* bear = engine::Object::Create("bear");
  ActionManager* manager = ActionManager::Instance();
  const ActionParamsPtr params = Params();
  const ActionRun run = manager->ExecuteAction(tmpl, params);
  Action* instance = run.Get();
  std::vector<std::string> events;
  instance->OnTargetFound.Add([&](engine::Object* o, Action*) { events.push_back("found " + o->Name()); });
  instance->OnTargetLost.Add(
      [&](engine::Object* o, Action*) { events.push_back("lost " + (o ? o->Name() : "?")); });

  // Two colliders of the wolf in one search, and both commands see it.
  nearA = {wolf, wolf, bear};
  nearB = {wolf};
  RunFor(0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"found wolf", "found bear"}));
  EXPECT_EQ(instance->Params()->TargetCount(wolf), 2)
      << "one per command that sees it, however many colliders";
  nearA = {bear};
  RunFor(0.3f);
  EXPECT_EQ(events.size(), 2u) << "the second command still sees the wolf";
  nearB.clear();
  RunFor(0.3f);
  EXPECT_EQ(events.back(), "lost wolf");
  nearA = {bear, wolf};
  RunFor(0.3f);
  EXPECT_EQ(events.back(), "found wolf") << "back in sight: found again";
  manager->StopAction(run);
  EXPECT_EQ(events, (std::vector<std::string>{"found wolf", "found bear", "lost wolf", "found wolf",
                                              "lost bear", "lost wolf"}));
  EXPECT_EQ(params->TargetCount(wolf), 0);
  EXPECT_EQ(instance->Params(), nullptr) << "a stopped instance lets go of the context";
}

// Target commands borrow their lists of what they saw from one pool: a run
// on a reused instance, and a run on another instance that gets the lists an
// earlier run gave back, start with nothing seen.
TEST_F(ActionsTest, ATargetCommandStartsEveryRunWithNothingSeen) {
  Action* tmpl = MakeTemplate();
  tmpl->GetObject().AddComponent<ListTargetCommand>()->resetUponDurationExpired = false;
  engine::Object* wolf = engine::Object::Create("wolf");
  engine::Object* bear = engine::Object::Create("bear");
  std::vector<engine::Object*> both{wolf, bear};
  std::vector<engine::Object*> none;
  std::vector<std::string> events;
  ActionManager* manager = ActionManager::Instance();
  std::vector<Action*> hooked;
  auto start = [&](std::vector<engine::Object*>& seen) {
    return manager->ExecuteAction(tmpl, Params(), true, [&](Action& a) {
      a.GetObject().GetComponent<ListTargetCommand>()->seen = &seen;
      if (std::find(hooked.begin(), hooked.end(), &a) != hooked.end()) return;
      hooked.push_back(&a);
      a.OnTargetFound.Add([&](engine::Object* o, Action*) { events.push_back("found " + o->Name()); });
      a.OnTargetLost.Add([&](engine::Object* o, Action*) { events.push_back("lost " + o->Name()); });
    });
  };

  const ActionRun first = start(both);
  Action* instance = first.Get();
  RunFor(0.3f);
  manager->StopAction(first);
  EXPECT_EQ(events, (std::vector<std::string>{"found wolf", "found bear", "lost wolf", "lost bear"}));

  // The same instance again, seeing the same two: both are found anew.
  events.clear();
  const ActionRun second = start(both);
  ASSERT_EQ(second.Get(), instance);
  RunFor(0.3f);
  EXPECT_EQ(events, (std::vector<std::string>{"found wolf", "found bear"}));
  // Another instance, seeing nothing, loses nothing it never saw: while the
  // second run holds its lists, and after they went back holding two.
  for (const bool afterTheSecond : {false, true}) {
    SCOPED_TRACE(afterTheSecond ? "after the second run" : "beside the second run");
    if (afterTheSecond) manager->StopAction(second);
    events.clear();
    const ActionRun other = start(none);
    ASSERT_NE(other.Get(), instance);
    RunFor(0.3f);
    manager->StopAction(other);
    EXPECT_TRUE(events.empty());
  }
}

// Pooled instances come out again at the same address: a handle kept from an
// earlier run must not reach the run that now uses the instance.
TEST_F(ActionsTest, AStaleRunCannotStopTheNextRunOnTheSameInstance) {
  for (PoolType kind : {PoolType::MultiInstance, PoolType::SingleInstance, PoolType::Fake}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Action* tmpl = MakeTemplate();
    AddRecord(tmpl, "a", 0.0f, 0.0f)->resetUponDurationExpired = false;
    ActionManager* manager = ActionManager::Instance();
    manager->SetPoolType(kind);
    const ActionRun first = manager->ExecuteAction(tmpl, Params(1));
    ASSERT_TRUE(first);
    Action* firstInstance = first.Get();
    manager->StopAction(first);
    EXPECT_FALSE(first) << "over once stopped";
    const ActionRun second = manager->ExecuteAction(tmpl, Params(2));
    ASSERT_TRUE(second);
    if (kind != PoolType::Fake) {
      EXPECT_EQ(second.Get(), firstInstance) << "the same instance again";
    }
    journal_.lines.clear();
    manager->StopAction(first);
    EXPECT_TRUE(second) << "the stale handle stopped the next run";
    EXPECT_TRUE(journal_.lines.empty());
    manager->StopAction(second);
    EXPECT_FALSE(second);
    world_.Step(0.1f);
  }
}

TEST_F(ActionsTest, ACompletedRunReadsAsGoneAndTheInstanceServesTheNextCaller) {
  Action* tmpl = MakeTemplate();
  AddRecord(tmpl, "a", 0.0f, 0.5f);
  ActionManager* manager = ActionManager::Instance();
  const ActionRun first = manager->ExecuteAction(tmpl, Params(1));
  Action* instance = first.Get();
  RunFor(1.0f);
  EXPECT_FALSE(first);
  const ActionRun second = manager->ExecuteAction(tmpl, Params(2));
  EXPECT_EQ(second.Get(), instance);
  EXPECT_FALSE(first);
  manager->StopAction(first);
  EXPECT_TRUE(second);
}

// The pool kind is set in the scene or template; a value that names no kind
// must not leave the manager without a pool.
TEST_F(ActionsTest, PlainContextsAreLentAgainOnceNoRunHoldsThemAndReservationsAreMadeAhead) {
  ActionContexts& contexts = world_.Service<ActionContexts>();
  contexts.Reserve(2);
  EXPECT_EQ(contexts.Count(), 2u);
  engine::Object* wolf = engine::Object::Create("wolf");
  engine::Object* bear = engine::Object::Create("bear");
  ActionParamsPtr a = ActionParamsFactory::CreateActionParams(wolf, bear);
  ActionParamsPtr b = ActionParamsFactory::CreateActionParams(bear, wolf);
  EXPECT_NE(a, b);
  EXPECT_EQ(contexts.Count(), 2u) << "both from the reserve";
  a->Set("run", 3.0f);
  a->IncreaseTargetCount(bear);
  ActionParams* const first = a.get();
  a.reset();
  ActionParamsPtr again = ActionParamsFactory::CreateActionParams(bear, nullptr);
  EXPECT_EQ(again.get(), first) << "nobody held it any more";
  EXPECT_EQ(again->GetSource(), bear);
  EXPECT_EQ(again->GetTarget(), nullptr);
  EXPECT_FALSE(again->Contains("run")) << "lent cleared";
  EXPECT_EQ(again->TargetCount(bear), 0);
  // All held: more are made, beyond the reserve.
  ActionParamsPtr third = ActionParamsFactory::CreateActionParams(wolf, wolf);
  EXPECT_NE(third, again);
  EXPECT_NE(third, b);
  EXPECT_GT(contexts.Count(), 2u);
}

TEST(ActionManagerData, PoolTypeComesFromTheTemplateAndUnknownValuesKeepTheDefault) {
  struct Case {
    const char* value;
    PoolType expected;
    bool logged;
  };
  for (const Case& c :
       {Case{R"("SingleInstance")", PoolType::SingleInstance, false},
        Case{R"("Fake")", PoolType::Fake, false}, Case{"1", PoolType::SingleInstance, false},
        Case{R"("Pooled")", PoolType::MultiInstance, true}, Case{"7", PoolType::MultiInstance, true}}) {
    SCOPED_TRACE(c.value);
    engine::World world;
    engine::World::Scope scope(world);
    logging::Capture capture;
    engine::Template managerTemplate;
    engine::ReadContext ctx;
    ctx.logProblems = false;
    engine::Template::FillAsset(
        managerTemplate,
        nlohmann::json::parse(std::string(R"({"name": "Managers", "components": [{"type": "ActionManager",
            "fields": {"poolType": )") +
                              c.value + "}}]}"),
        ctx);
    engine::Object* o = engine::Instantiate(managerTemplate);
    auto* manager = o->GetComponent<ActionManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetPoolType(), c.expected);
    engine::Object* holder = engine::Object::Create("holder");
    holder->SetActive(false);
    Action* tmpl = engine::Object::Create("Act", &holder->GetTransform())->AddComponent<Action>();
    const ActionRun run = manager->ExecuteAction(tmpl, std::make_shared<ActionParams>());
    EXPECT_TRUE(run);
    EXPECT_EQ(run.Get() == tmpl, c.expected == PoolType::SingleInstance);
    EXPECT_EQ(capture.Contains("unknown pool type") || capture.Contains("not a known name"), c.logged);
  }
}

// With ignorePrevious the count rises at every check that reports the
// object: found once, and its leaving (one count off) loses nothing.
TEST_F(ActionsTest, IgnorePreviousCountsEveryCheckAndFindsOnlyOnce) {
  Action* tmpl = MakeTemplate();
  auto* t = tmpl->GetObject().AddComponent<ListTargetCommand>();
  t->resetUponDurationExpired = false;
  t->ignorePrevious = true;
  std::vector<engine::Object*> near;
  t->seen = &near;
  engine::Object* wolf = engine::Object::Create("wolf");
  ActionManager* manager = ActionManager::Instance();
  const ActionRun run = manager->ExecuteAction(tmpl, Params());
  int found = 0, lost = 0;
  run.Get()->OnTargetFound.Add([&](engine::Object*, Action*) { ++found; });
  run.Get()->OnTargetLost.Add([&](engine::Object*, Action*) { ++lost; });
  const auto* running = run.Get()->GetObject().GetComponent<ListTargetCommand>();
  near = {wolf, wolf};  // twice in one check still counts once
  for (int frame = 0; frame < 100 && running->checks < 10; ++frame) {
    world_.Step(0.05f);
    EXPECT_EQ(run.Get()->Params()->TargetCount(wolf), running->checks);
  }
  ASSERT_EQ(running->checks, 10);
  EXPECT_EQ(found, 1);
  near.clear();
  for (int frame = 0; frame < 10 && running->checks < 11; ++frame) world_.Step(0.05f);
  EXPECT_EQ(run.Get()->Params()->TargetCount(wolf), 9);
  EXPECT_EQ(lost, 0);
  manager->StopAction(run);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(lost, 0);
}

// Checks come in the frames their period gives and in their place among
// the routines resumed every frame, by when each started: a command run
// again goes to the back, and goes on from the check before.
TEST_F(ActionsTest, ChecksKeepTheirFramesAndTheirPlaceAmongEveryFrameRoutines) {
  auto addChecker = [&](const std::string& tag, float refreshRate) {
    Action* tmpl = MakeTemplate();
    auto* t = tmpl->GetObject().AddComponent<ListTargetCommand>();
    t->resetUponDurationExpired = false;
    t->refreshRate = refreshRate;
    t->journal = &journal_;
    t->tag = tag;
    return tmpl;
  };
  Action* fast = addChecker("fast", 3.0f);   // a check every second frame of 0.25 s
  Action* slow = addChecker("slow", 1.25f);  // every fourth
  auto* ticker = engine::Object::Create("ticker")->AddComponent<FrameTicker>();
  ticker->journal = &journal_;
  ActionManager* manager = ActionManager::Instance();
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.25f);
  };

  frames(4);
  ActionRun fastRun = manager->ExecuteAction(fast, Params());
  ticker->StartRoutine(ticker->Tick());
  const ActionRun slowRun = manager->ExecuteAction(slow, Params());
  frames(6);
  manager->StopAction(fastRun);
  frames(1);
  fastRun = manager->ExecuteAction(fast, Params());
  frames(5);
  manager->StopAction(fastRun);
  manager->StopAction(slowRun);

  // Each checks at once as it starts; then fast comes before the ticker and
  // slow after it, as they started. Started again at 11, fast waits out the
  // period from its check at 10 and now comes last.
  const std::vector<std::string> expected{"4 fast",  "4 slow",  "5 tick",  "6 fast",  "6 tick",  "7 tick",
                                          "8 fast",  "8 tick",  "8 slow",  "9 tick",  "10 fast", "10 tick",
                                          "11 tick", "12 tick", "12 slow", "12 fast", "13 tick", "14 tick",
                                          "14 fast", "15 tick", "16 tick", "16 slow", "16 fast"};
  EXPECT_EQ(journal_.lines, expected);
}

TEST_F(ActionsTest, GateCountsAndCommandParameters) {
  Action* tmpl = MakeTemplate();
  RecordCommand* gated = AddRecord(tmpl, "gated", 0.0f, 0.0f);
  gated->onlyIfTargetIsMine = true;
  ActionManager::Instance()->ExecuteAction(tmpl, Params());
  EXPECT_TRUE(journal_.lines.empty()) << "no target character: the gate fails";

  ActionParams p;
  engine::Object* o = engine::Object::Create("o");
  EXPECT_EQ(p.DecreaseTargetCount(o), -1);
  EXPECT_EQ(p.IncreaseTargetCount(o), 1);
  EXPECT_EQ(p.IncreaseTargetCount(o), 2);
  EXPECT_EQ(p.DecreaseTargetCount(o), 1);
  EXPECT_EQ(p.DecreaseTargetCount(o), 0);
  EXPECT_EQ(p.DecreaseTargetCount(o), -1);

  p.Set("Strength", std::int32_t{3});
  CommandParamsData data;
  data.statName = "Strength";
  data.multiplierValue = 2.0f;
  data.modifierValue = 1.0f;
  EXPECT_FLOAT_EQ(data.GetValue(p), 7.0f);
  data.statName = "Missing";
  EXPECT_FLOAT_EQ(data.GetValue(p), 1.0f);
  // A template that sets no factor gets 0, as every unset number does.
  CommandParamsData fromData;
  engine::ReadValue(nlohmann::json::parse(R"({"statName": "Strength", "modifierValue": 4})"), fromData);
  EXPECT_FLOAT_EQ(fromData.GetValue(p), 4.0f);
  EXPECT_FLOAT_EQ(p.GetActionDuration(), -1.0f);
}

}  // namespace
}  // namespace orvane::common
