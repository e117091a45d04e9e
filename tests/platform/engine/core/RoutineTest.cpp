/*
 * Steps an engine World by hand and compares what routines, delayed calls and messages do with
 * expected timelines. Runner supplies small routines that log each stage with the frame number,
 * and the RoutineTest fixture builds a fresh world, object and Runner for each test. StartRoutine
 * runs a body up to its first wait, and Steps then lets the world's scheduler resume it at its
 * place in the frame. Calls by name (Invoke, SendMessage, StartRoutine with a string) depend on
 * the method registrations made at static initialisation.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/World.hpp"

namespace {

using engine::Object;
using engine::Routine;

// Records "<frame>:<what>" so the tests read as timelines.
class Runner : public engine::Component {
 public:
  std::vector<std::string> log;
  bool flag = false;
  int calls = 0;
  int lastArg = 0;

  // The frame number is read at the moment of the note, so what runs before the first step is
  // logged as frame 0.
  void Note(const std::string& what) {
    log.push_back(std::to_string(GetWorld().GetTime().frameCount) + ":" + what);
  }
  std::string Joined() const {
    std::string s;
    for (const auto& l : log) s += (s.empty() ? "" : " ") + l;
    return s;
  }

  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }

  // The last tick and "end" come from one resume: Frames(2) started in frame 1 logs ticks in
  // frames 2 and 3, and "end" also in 3. With n = 0 it would end without waiting.
  Routine Frames(int n) {
    Note("begin");
    for (int i = 0; i < n; ++i) {
      co_await engine::WaitFrame{};
      Note("tick");
    }
    Note("end");
  }
  Routine Seconds(float s) {
    Note("begin");
    co_await engine::WaitSeconds{s};
    Note("after");
  }
  Routine Realtime(float s) {
    co_await engine::WaitSecondsRealtime{s};
    Note("real");
  }
  Routine EndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    Note("eof");
  }
  Routine Fixed() {
    co_await engine::WaitFixedStep{};
    Note("fixed");
  }
  // Needs the flag to become true and then false again; a flag left true holds it in the second
  // wait.
  Routine UntilFlag() {
    co_await engine::WaitUntil{[this] { return flag; }};
    Note("until");
    co_await engine::WaitWhile{[this] { return flag; }};
    Note("while");
  }
  Routine Inner() {
    Note("inner");
    co_await engine::WaitFrame{};
    Note("inner-end");
  }
  // Has no wait of its own. Its pauses are those of Inner, so the second Inner begins in the same
  // frame in which the first one ends.
  Routine Outer() {
    Note("outer");
    co_await Inner();
    Note("outer-after");
    co_await Inner();
    Note("outer-end");
  }
  // With the flag false the body ends before any wait, so the run is already over when
  // StartRoutine returns.
  Routine EarlyEnd() {
    Note("a");
    if (!flag) co_return;
    co_await engine::WaitFrame{};
    Note("b");
  }
  // Has no end of its own, so a test has to stop it by name or together with all routines.
  Routine Named(int id) {
    for (;;) {
      Note("named" + std::to_string(id));
      co_await engine::WaitFrame{};
    }
  }
  // The stop comes while the body is running: the body still goes on to its next wait, and is not
  // resumed from there.
  Routine StopsItself() {
    Note("x");
    StopAllRoutines();
    co_await engine::WaitFrame{};
    Note("never");
  }
  // After the destroy call `this` is gone, so the body touches no member before its next wait. A
  // later resume would call Note on a destroyed component.
  Routine DestroysItsObject() {
    co_await engine::WaitFrame{};
    engine::DestroyImmediate(&GetObject());
    co_await engine::WaitFrame{};
    Note("never");
  }
  // How often the frame test below was asked.
  mutable int dueAsks = 0;
  // Counts each time it is asked, true or not, so tests can tell a check from a resume. The
  // counter is mutable because the test is const.
  bool Due() const {
    ++dueAsks;
    return flag;
  }
  Routine EveryFrame(std::string id) {
    for (;;) {
      co_await engine::WaitFrame{};
      Note(id);
    }
  }
  // Clearing the flag after a resume makes one setting of it give one "due"; otherwise the next
  // frame's check would pass again.
  Routine WhenDue() {
    for (;;) {
      co_await engine::WaitFrameUntil::Of<&Runner::Due>(this);
      Note("due");
      flag = false;
    }
  }
  void Ping() { ++calls; }
  void Take(int v) {
    lastArg = v;
    ++calls;
  }
};

// The lambda runs once during static initialisation, before a test can look up a name. The
// constant matters only for that side effect, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentType::Of<Runner>()
      .Method("Ping", &Runner::Ping)
      .Method("Take", &Runner::Take)
      .Method("Named", &Runner::Named);
  return true;
}();

// Member order matters: Object::Create takes no world, so the world and its scope must exist
// before the object is made. Destruction runs in reverse, ending the scope before the world.
class RoutineTest : public ::testing::Test {
 protected:
  engine::World w;
  engine::World::Scope scope{w};
  Object* o = Object::Create("o");
  Runner* r = o->AddComponent<Runner>();
  void Steps(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) w.Step(dt);
  }
  // The log without the frame and late hooks.
  std::string Only() const {
    std::string s;
    for (const auto& l : r->log)
      if (l.find(":frame") == std::string::npos && l.find(":late") == std::string::npos)
        s += (s.empty() ? "" : " ") + l;
    return s;
  }
};

TEST_F(RoutineTest, StartRunsToFirstWaitAndFramesResumeAfterFrameHooks) {
  Steps(1);
  // Drops the hooks of frame 1, so that the timeline starts with the routine itself.
  r->log.clear();
  r->StartRoutine(r->Frames(2));
  EXPECT_EQ(r->Joined(), "1:begin");
  Steps(3);
  EXPECT_EQ(r->Joined(), "1:begin 2:frame 2:tick 2:late 3:frame 3:tick 3:end 3:late 4:frame 4:late");
}

struct SecondsCase {
  float wait;
  float timeScale;
  bool realtime;
  int expectedFrame;  // 50 frames per second
};

class RoutineSeconds : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

// The routine starts at time 0 and frame n brings n x 0.02 seconds of real time. At half speed a
// frame adds 0.01 of game time, so a wait of 0.1 takes ten frames; twenty steps cover every case.
TEST_P(RoutineSeconds, ResumeOnTheFirstFrameDue) {
  const SecondsCase c = GetParam();
  w.GetTime().timeScale = c.timeScale;
  r->StartRoutine(c.realtime ? r->Realtime(c.wait) : r->Seconds(c.wait));
  Steps(20);
  const std::string want = std::to_string(c.expectedFrame) + (c.realtime ? ":real" : ":after");
  EXPECT_NE(Only().find(want), std::string::npos) << Only();
}

INSTANTIATE_TEST_SUITE_P(
    Clock, RoutineSeconds,
    ::testing::Values(SecondsCase{0.0f, 1.0f, false, 1},   // zero waits for the next frame
                      SecondsCase{0.1f, 1.0f, false, 5},   // 5 x 0.02
                      SecondsCase{0.05f, 1.0f, false, 3},  // first frame past 0.05
                      SecondsCase{0.1f, 0.5f, false, 10},  // game time runs at half speed
                      SecondsCase{0.1f, 0.5f, true, 5},    // real time does not
                      SecondsCase{0.1f, 0.0f, true, 5}));

TEST_F(RoutineTest, ZeroSecondsStartedInsideAFrameWaitsForTheNext) {
  Steps(1);
  r->log.clear();
  Steps(1);  // frame 2 runs now; start from inside a hook of frame 3
  struct Starter : engine::Component {
    Runner* target = nullptr;
    bool done = false;
    // Frame waits are resumed after the frame hooks, so a zero wait begun here could come due
    // within the same frame. The expected "4:after" shows that it is held back until the next one.
    void OnFrame() override {
      if (!done) target->StartRoutine(target->Seconds(0.0f));
      done = true;
    }
  };
  o->AddComponent<Starter>()->target = r;
  Steps(3);
  EXPECT_EQ(Only(), "3:begin 4:after");
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
  r->StartRoutine(r->EndOfFrame());
  r->StartRoutine(r->Fixed());
  Steps(1, 0.01f);  // no fixed step yet at 0.02 per step
  Steps(1, 0.01f);
  // Two steps of 0.01 add up to one fixed step, which runs before the hooks of frame 2. The
  // end-of-frame wait resumes after the late hook of frame 1.
  EXPECT_EQ(r->Joined(), "1:frame 1:late 1:eof 2:fixed 2:frame 2:late");
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckOncePerFrame) {
  r->flag = true;  // already holds: still resumes on the next frame, not at once
  r->StartRoutine(r->UntilFlag());
  EXPECT_EQ(Only(), "");
  Steps(1);
  EXPECT_EQ(Only(), "1:until");
  Steps(2);
  EXPECT_EQ(Only(), "1:until");
  r->flag = false;
  Steps(1);
  EXPECT_EQ(Only(), "1:until 4:while");
}

// A condition that starts routines while it is checked: the scheduler grows
// its storage under the running condition, which must stay where it is.
TEST_F(RoutineTest, AConditionStartingManyRoutinesWhileCheckedStaysValid) {
  int checks = 0;
  // The captures live in this closure and not in the coroutine's own frame, so the closure is a
  // named local that outlives the steps. Calling a temporary lambda would leave the routine with
  // dangling captures.
  auto waiter = [&]() -> Routine {
    co_await engine::WaitUntil{[&] {
      for (int i = 0; i < 600; ++i) r->StartRoutine(r->Frames(1));
      return ++checks == 2;
    }};
    r->Note("condition met");
  };
  r->StartRoutine(waiter());
  // Each check starts 600 one-frame routines: those of frame 1 end in frame 2 and those of frame 2
  // end in frame 3, so three steps leave none running.
  Steps(3);
  EXPECT_EQ(checks, 2);
  EXPECT_NE(Only().find("2:condition met"), std::string::npos);
  EXPECT_EQ(w.Objects().Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AFrameTestIsAskedInTheFrameWaitsOrderAndResumesOnlyWhenDue) {
  Steps(1);
  r->log.clear();
  r->StartRoutine(r->EveryFrame("a"));
  r->StartRoutine(r->WhenDue());
  r->StartRoutine(r->EveryFrame("c"));
  EXPECT_EQ(r->dueAsks, 0) << "not asked in the frame it began waiting";
  Steps(2);
  EXPECT_EQ(r->dueAsks, 2);
  // Frames 2 and 3 ask and get false. Frame 4 gets true, logs "due" between a and c and clears the
  // flag; frame 5 asks once more, which makes four.
  r->flag = true;
  Steps(2);
  EXPECT_EQ(Only(), "2:a 2:c 3:a 3:c 4:a 4:due 4:c 5:a 5:c") << "resumed in its place, once";
  EXPECT_EQ(r->dueAsks, 4);
  r->StopAllRoutines();
  r->flag = true;
  Steps(2);
  EXPECT_EQ(r->dueAsks, 4) << "a stopped routine's test is not asked";
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStepAndParentGoesOnWhenItEnds) {
  r->StartRoutine(r->Outer());
  Steps(3);
  EXPECT_EQ(Only(), "0:outer 0:inner 1:inner-end 1:outer-after 1:inner 2:inner-end 2:outer-end");
}

TEST_F(RoutineTest, CoReturnEndsEarlyAndAnEndedRoutineIsNotRunning) {
  engine::RoutineHandle h = r->StartRoutine(r->EarlyEnd());
  // The handle of a run that ended inside StartRoutine tests false, and IsRunning accepts such a
  // handle.
  EXPECT_FALSE(h);
  EXPECT_FALSE(r->IsRunning(h));
  EXPECT_EQ(w.Objects().Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleNameOrAllAndRestartGoesOnWhereItStopped) {
  // Keeping the Routine object is what allows a second start: the stopped body stays suspended at
  // its wait, with its loop counter intact.
  Routine kept = r->Frames(5);
  engine::RoutineHandle h = r->StartRoutine(kept);
  Steps(2);
  r->StopRoutine(h);
  EXPECT_FALSE(r->IsRunning(h));
  Steps(2);
  // Resumes at once, without a step, hence "4:tick". That is the third of five ticks, the fourth
  // comes in frame 5, and the fifth is logged with "end" in frame 6, after the log was cleared.
  r->StartRoutine(kept);  // goes on after the wait it stopped in
  Steps(1);
  EXPECT_EQ(Only(), "0:begin 1:tick 2:tick 4:tick 5:tick");

  r->log.clear();
  r->StartRoutine("Named", 1);
  r->StartRoutine("Named", 2);
  engine::RoutineHandle other = r->StartRoutine(r->Frames(100));
  r->StopRoutine("Named");  // every run of that name
  EXPECT_TRUE(r->IsRunning(other));
  Steps(1);
  r->StopAllRoutines();
  Steps(1);
  EXPECT_EQ(Only(), "5:named1 5:named2 5:begin 6:tick 6:end 6:tick") << "kept ran to its end meanwhile";
  EXPECT_EQ(w.Objects().Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWhenTheObjectIsSwitchedOffNotWhenDisabled) {
  engine::RoutineHandle h = r->StartRoutine(r->Frames(100));
  r->SetEnabled(false);
  Steps(1);
  EXPECT_TRUE(r->IsRunning(h)) << "disabling the component keeps its routines";
  o->SetActive(false);
  EXPECT_FALSE(r->IsRunning(h));
  // The refused routine does not even run to its first wait: no second "begin" appears in the log.
  EXPECT_FALSE(r->StartRoutine(r->Frames(1))) << "an inactive object starts no routine";
  // Switching the object on again does not bring back the run that ended, so frame 2 adds no tick.
  o->SetActive(true);
  Steps(1);
  EXPECT_EQ(Only(), "0:begin 1:tick");
}

TEST_F(RoutineTest, RoutineThatStopsItselfOrDestroysItsObjectEndsSafely) {
  r->StartRoutine(r->StopsItself());
  Steps(2);
  EXPECT_EQ(Only(), "0:x");
  // The Ref turns empty when the component is destroyed, while the raw pointer r would dangle.
  // Nothing below the steps uses r.
  engine::Ref<Runner> ref = r;
  r->StartRoutine(r->DestroysItsObject());
  Steps(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.Objects().Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheComponentEndsItsRoutines) {
  engine::RoutineHandle h = r->StartRoutine(r->Frames(100));
  engine::Destroy(r);
  Steps(1);
  // The component is gone after the step, so the world's scheduler is asked instead of r.
  EXPECT_FALSE(w.Objects().Scheduler().IsRunning(h));
  EXPECT_EQ(w.Objects().Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitRoutineWaitsForAnotherRun) {
  engine::RoutineHandle a = r->StartRoutine(r->Frames(2));
  struct Waiter : engine::Component {
    std::string* out = nullptr;
    Routine Wait(engine::RoutineHandle h) {
      co_await engine::WaitRoutine{h};
      *out = "done at " + std::to_string(GetWorld().GetTime().frameCount);
    }
  };
  std::string out;
  auto* wt = o->AddComponent<Waiter>();
  wt->out = &out;
  wt->StartRoutine(wt->Wait(a));
  Steps(4);
  EXPECT_EQ(out, "done at 2") << "checked after the frame waits of the same frame";
}

// ---------------------------------------------------------------------------

TEST_F(RoutineTest, InvokeAfterDelayAndRepeatingAtARate) {
  EXPECT_TRUE(r->Invoke("Ping", 0.05f));
  EXPECT_TRUE(r->IsInvoking("Ping"));
  Steps(2);  // 0.04
  EXPECT_EQ(r->calls, 0);
  Steps(1);  // 0.06
  EXPECT_EQ(r->calls, 1);
  EXPECT_FALSE(r->IsInvoking("Ping"));

  // Starts the count again, so that the numbers below are those of the repeating call alone.
  r->calls = 0;
  r->InvokeRepeating("Ping", 0.0f, 0.1f);  // 0.06 + 0 then every 0.1
  Steps(1);                                // 0.08
  EXPECT_EQ(r->calls, 1);
  Steps(5);  // to 0.18: next at 0.16
  EXPECT_EQ(r->calls, 2);
  Steps(5);  // to 0.28: next at 0.26
  EXPECT_EQ(r->calls, 3);
  r->CancelInvoke("Ping");
  // Without a name this asks about every pending call of the component, so it also shows that the
  // earlier single call left nothing behind.
  EXPECT_FALSE(r->IsInvoking());
  Steps(20);
  EXPECT_EQ(r->calls, 3);
}

TEST_F(RoutineTest, InvokeUnknownMethodIsRefusedAndCancelAllDropsEverything) {
  EXPECT_FALSE(r->Invoke("Nope", 0.0f));
  r->Invoke("Ping", 0.1f);
  r->Invoke("Take", 0.1f);
  r->CancelInvoke();
  Steps(10);
  // Ping and Take share this counter, so one zero covers both. The ten steps reach 0.2, well past
  // the delay of 0.1.
  EXPECT_EQ(r->calls, 0);
}

TEST_F(RoutineTest, PendingCallsDieWithTheirComponent) {
  r->InvokeRepeating("Ping", 0.02f, 0.02f);
  engine::DestroyImmediate(r);
  Steps(5);
  EXPECT_EQ(w.Objects().Scheduler().PendingInvokeCount(), 0u);
}

TEST_F(RoutineTest, MessagesByNameReachComponentsAndChildren) {
  Object* kid = Object::Create("kid", &o->GetTransform());
  Runner* k = kid->AddComponent<Runner>();
  // The result counts the components on which the method was found; the child has a Runner too,
  // but SendMessage stays on its own object.
  EXPECT_EQ(o->SendMessage("Take", 7), 1);
  EXPECT_EQ(r->lastArg, 7);
  EXPECT_EQ(k->calls, 0);
  EXPECT_EQ(o->BroadcastMessage("Take", 3.9f), 2) << "numbers convert";
  EXPECT_EQ(k->lastArg, 3);
  // The kid's Runner and the one on its parent both answer, which makes two.
  EXPECT_EQ(kid->SendMessageUpwards("Ping"), 2);
  EXPECT_EQ(o->SendMessage("Nobody", {}, engine::SendOptions::DontRequireReceiver), 0);
  EXPECT_EQ(o->SendMessage("Take", "text"), 1) << "found, but the argument does not fit: not called";
  EXPECT_EQ(r->lastArg, 3);
  kid->SetActive(false);
  EXPECT_EQ(o->BroadcastMessage("Ping"), 1) << "inactive children get no messages";
  // A routine method started by a message.
  o->SendMessage("Named", 9);
  EXPECT_NE(Only().find("named9"), std::string::npos);
}

TEST_F(RoutineTest, AThrowingRoutineOrHookEndsAloneAndTheFrameGoesOn) {
  struct Faulty : engine::Component {
    int after = 0;
    void OnFrame() override { throw std::runtime_error("broken hook"); }
    Routine Boom() {
      // Waiting first makes the throw happen when the scheduler resumes the routine in frame 1,
      // not inside StartRoutine.
      co_await engine::WaitFrame{};
      throw std::runtime_error("broken routine");
    }
  };
  auto* f = o->AddComponent<Faulty>();
  engine::RoutineHandle h = f->StartRoutine(f->Boom());
  r->StartRoutine(r->Frames(2));
  Steps(3);
  EXPECT_FALSE(f->IsRunning(h));
  EXPECT_NE(Only().find("end"), std::string::npos) << "the healthy routine ran to its end";
  EXPECT_EQ(w.Objects().Scheduler().RunningCount(), 0u);
}

class SubRunner : public Runner {
 public:
  int footsteps = 0;
  void Footstep() { ++footsteps; }
};
// Lookup goes by the string given here, which need not match the method's own name.
[[maybe_unused]] const bool kFootstep = engine::RegisterMethod("footstep1", &SubRunner::Footstep);

TEST_F(RoutineTest, DerivedTypesAnswerToTheirBasesMethods) {
  auto* sub = Object::Create("sub")->AddComponent<SubRunner>();
  EXPECT_EQ(sub->GetObject().SendMessage("Take", 4), 1);
  EXPECT_EQ(sub->lastArg, 4);
  EXPECT_TRUE(sub->Invoke("Ping", 0.0f));
  Steps(1);
  // One call from Take and one from Ping, both registered on Runner alone and found through the
  // base type.
  EXPECT_EQ(sub->calls, 2);
  EXPECT_EQ(sub->GetObject().SendMessage("footstep1"), 1);
  EXPECT_EQ(sub->footsteps, 1);
}

}  // namespace
