/*
 * Checks the order in which component hooks fire. Each scenario builds objects and steps frames in
 * a fresh world made current for it, and its Recorder components log their hooks to HookLog, a
 * service of that world. The one parameterised test then compares the whole joined log with one
 * expected string, so an extra hook fails just like a missing one. Two separate tests check what
 * that string cannot show: what still exists while a world is torn down, and frame counts of
 * components that log nothing here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Recorder.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/World.hpp"

namespace {

using coretest::HookLog;
using coretest::Recorder;
using engine::Object;

struct Scenario {
  const char* name;
  // Runs with the world current; may step it.
  std::function<void(engine::World&)> run;
  // The whole log as name.hook entries parted by single spaces, in firing order. An empty string
  // means no hook may run at all.
  const char* expected;
};

// GoogleTest finds this overload by argument lookup and prints the scenario's name in failure
// messages in place of the raw bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// The expected strings count on exactly one fixed hook per step of this length for a running
// component.
void Frame(engine::World& w) { w.Step(0.02f); }

class LifecycleOrder : public ::testing::TestWithParam<Scenario> {};

TEST_P(LifecycleOrder, HooksComeInOrder) {
  const Scenario& s = GetParam();
  engine::World w;
  {
    // The scenarios call Object::Create without naming a world, so one must be current. The scope
    // closes before the log is read, while the world that owns the log lives on.
    engine::World::Scope scope(w);
    s.run(w);
  }
  EXPECT_EQ(w.Service<HookLog>().Joined(), s.expected) << s.name;
}

const Scenario kScenarios[] = {
    {"CreateActiveThenTwoFrames",
     [](engine::World& w) {
       Object::Create("a")->AddComponent<Recorder>("a");
       Frame(w);
       Frame(w);
     },
     "a.create a.enable a.start a.fixed a.frame a.late a.fixed a.frame a.late"},
    {"SwitchOffAndOnAgain",
     [](engine::World& w) {
       Object* o = Object::Create("a");
       o->AddComponent<Recorder>("a");
       Frame(w);
       // The frame that follows adds nothing to the log. Switching on again repeats enable but not
       // start, which a component gets once.
       o->SetActive(false);
       Frame(w);
       o->SetActive(true);
       Frame(w);
     },
     "a.create a.enable a.start a.fixed a.frame a.late a.disable a.enable a.fixed a.frame a.late"},
    {"DisabledComponentGetsCreateButNoFrames",
     [](engine::World& w) {
       Object* o = Object::Create("a");
       // AddComponent has already run create and enable when SetEnabled is reached, hence the
       // early enable and disable pair. Start is held back until a frame finds the component
       // switched on.
       o->AddComponent<Recorder>("a")->SetEnabled(false);
       Frame(w);
       o->GetComponent<Recorder>()->SetEnabled(true);
       Frame(w);
     },
     "a.create a.enable a.disable a.enable a.start a.fixed a.frame a.late"},
    {"AddedToInactiveObjectWaitsForActivation",
     [](engine::World& w) {
       Object* o = Object::Create("a");
       // Switching off comes before AddComponent, so even create is put off until the object is
       // activated.
       o->SetActive(false);
       o->AddComponent<Recorder>("a");
       Frame(w);
       o->SetActive(true);
       Frame(w);
     },
     "a.create a.enable a.start a.fixed a.frame a.late"},
    {"SwitchingOffParentSwitchesOffChildren",
     [](engine::World& w) {
       Object* p = Object::Create("p");
       Object* c = Object::Create("c", &p->GetTransform());
       p->AddComponent<Recorder>("p");
       c->AddComponent<Recorder>("c");
       p->SetActive(false);
       // The child's own flag stays true; only its state in the hierarchy follows the parent. The
       // log has no start because the one frame runs while both are off.
       EXPECT_TRUE(c->ActiveSelf());
       EXPECT_FALSE(c->ActiveInHierarchy());
       Frame(w);
       p->SetActive(true);
     },
     "p.create p.enable c.create c.enable p.disable c.disable p.enable c.enable"},
    {"InactiveChildStaysOffWhenParentComesOn",
     [](engine::World& w) {
       Object* p = Object::Create("p");
       p->SetActive(false);
       Object* c = Object::Create("c", &p->GetTransform());
       c->AddComponent<Recorder>("c");
       // The child now has its own flag off, so activating the parent does not reach it. Its
       // create hook runs only at the last SetActive, after the frame.
       c->SetActive(false);
       p->SetActive(true);
       Frame(w);
       c->SetActive(true);
     },
     "c.create c.enable"},
    {"DestroyDuringFrameHookHappensAtEndOfFrame",
     [](engine::World& w) {
       Object* b = Object::Create("b");
       b->AddComponent<Recorder>("b");
       Recorder* a = Object::Create("a")->AddComponent<Recorder>("a");
       // This hook runs again in the second frame, when b is already gone. The Ref then reads
       // null, where a raw pointer would dangle.
       a->onFrame = [b = engine::Ref<Object>(b)](Recorder&) { engine::Destroy(b.Get()); };
       Frame(w);
       Frame(w);
     },
     "b.create b.enable a.create a.enable b.start a.start b.fixed a.fixed b.frame a.frame b.late a.late "
     "b.disable b.destroy a.fixed a.frame a.late"},
    {"DestroySelfDuringFrameStillFinishesTheFrame",
     [](engine::World& w) {
       Recorder* a = Object::Create("a")->AddComponent<Recorder>("a");
       a->onFrame = [](Recorder& self) { engine::Destroy(&self.GetObject()); };
       Frame(w);
       Frame(w);
     },
     "a.create a.enable a.start a.fixed a.frame a.late a.disable a.destroy"},
    {"DestroyImmediateDuringFrameStopsItsHooksAtOnce",
     [](engine::World& w) {
       Recorder* a = Object::Create("a")->AddComponent<Recorder>("a");
       // b is created after a, so its frame hook is still due when a's hook destroys it. That is
       // why b.frame and b.late are missing from the log.
       Object* b = Object::Create("b");
       b->AddComponent<Recorder>("b");
       a->onFrame = [b](Recorder&) { engine::DestroyImmediate(b); };
       Frame(w);
     },
     "a.create a.enable b.create b.enable a.start b.start a.fixed b.fixed a.frame b.disable b.destroy "
     "a.late"},
    {"ComponentAddedDuringFrameStartsNextFrame",
     [](engine::World& w) {
       Recorder* a = Object::Create("a")->AddComponent<Recorder>("a");
       a->onFrame = [](Recorder& self) {
         // The count check lets only one extra component be added. It is enabled inside the hook
         // yet gets no late hook in this frame; its start opens the next one.
         if (self.GetObject().ComponentCount() == 1) self.GetObject().AddComponent<Recorder>("n");
       };
       Frame(w);
       a->onFrame = nullptr;
       Frame(w);
     },
     "a.create a.enable a.start a.fixed a.frame n.create n.enable a.late "
     "n.start a.fixed n.fixed a.frame n.frame a.late n.late"},
    {"ComponentSwitchedOnDuringStartWaitsForNextFrame",
     [](engine::World& w) {
       Recorder* a = Object::Create("a")->AddComponent<Recorder>("a");
       // The component added here is not picked up by the start pass already under way, and
       // without start it gets no fixed, frame or late hook either.
       a->onStart = [](Recorder& self) { self.GetObject().AddComponent<Recorder>("n"); };
       Frame(w);
     },
     "a.create a.enable a.start n.create n.enable a.fixed a.frame a.late"},
    {"DestroyedComponentOnlyLeavesItsObject",
     [](engine::World& w) {
       Object* o = Object::Create("o");
       Recorder* a = o->AddComponent<Recorder>("a");
       o->AddComponent<Recorder>("b");
       // Destroying a component is put off to the end of the frame as it is for an object, so a
       // still gets its start and one full frame.
       engine::Destroy(a);
       Frame(w);
       EXPECT_EQ(o->ComponentCount(), 1u);
     },
     "a.create a.enable b.create b.enable a.start b.start a.fixed b.fixed a.frame b.frame a.late b.late "
     "a.disable a.destroy"},
    {"ObjectsCreatedInABatchAllSwitchOnBeforeAnyStart",
     [](engine::World& w) {
       {
         // The batch holds back create and enable until its block closes, then runs all creates
         // before the first enable. It has to close before the frame is stepped.
         engine::ActivationBatch batch(w);
         Object::Create("a")->AddComponent<Recorder>("a");
         Object::Create("b")->AddComponent<Recorder>("b");
         EXPECT_TRUE(w.Service<HookLog>().lines.empty());
       }
       Frame(w);
     },
     "a.create b.create a.enable b.enable a.start b.start a.fixed b.fixed a.frame b.frame a.late b.late"},
    {"DestroyParentTakesChildrenAndSwitchesAllOffFirst",
     [](engine::World& w) {
       Object* p = Object::Create("p");
       p->AddComponent<Recorder>("p");
       Object::Create("c", &p->GetTransform())->AddComponent<Recorder>("c");
       // The tree is torn down in two passes, parent first in each: disable for all, then destroy
       // for all. A disable hook can thus still reach the other objects.
       engine::DestroyImmediate(p);
       Frame(w);
     },
     "p.create p.enable c.create c.enable p.disable c.disable p.destroy c.destroy"},
    {"DelayedDestroyWaitsForGameTime",
     [](engine::World& w) {
       Object* o = Object::Create("o");
       o->AddComponent<Recorder>("o");
       engine::Destroy(o, 0.05f);
       Frame(w);  // 0.02
       Frame(w);  // 0.04
       // Logs "-.mark", which pins the destruction to the third frame: at 0.04 the delay of 0.05
       // has not yet run out.
       w.Service<HookLog>().Add("-", "mark");
       Frame(w);  // 0.06: destroyed at its end
       Frame(w);
     },
     "o.create o.enable o.start o.fixed o.frame o.late o.fixed o.frame o.late -.mark o.fixed o.frame o.late "
     "o.disable o.destroy"},
    {"ReparentUnderInactiveSwitchesOff",
     [](engine::World&) {
       Object* off = Object::Create("off");
       off->SetActive(false);
       Object* o = Object::Create("o");
       o->AddComponent<Recorder>("o");
       // Both reparentings take effect at once, without a frame, which is also why the log has no
       // start.
       o->GetTransform().SetParent(&off->GetTransform());
       o->GetTransform().SetParent(nullptr);
     },
     "o.create o.enable o.disable o.enable"},
    {"NeverActiveObjectGetsNoDestroyHook",
     [](engine::World& w) {
       Object* o = Object::Create("o");
       o->SetActive(false);
       // Create never ran for this component, so it gets no destroy either: the two hooks come as
       // a pair.
       o->AddComponent<Recorder>("o");
       engine::Destroy(o);
       Frame(w);
     },
     ""},
    {"AppEventsReachSwitchedOnComponents",
     [](engine::World& w) {
       Object::Create("a")->AddComponent<Recorder>("a");
       Object* b = Object::Create("b");
       b->AddComponent<Recorder>("b")->SetEnabled(false);
       w.SetPaused(true);
       w.SetPaused(false);
       w.SetFocused(false);
       w.Quit();
       // The second call must not send another quit event; the log holds a single a.quit. Being
       // disabled, b gets none of the events.
       w.Quit();
       EXPECT_TRUE(w.QuitRequested());
     },
     "a.create a.enable b.create b.enable b.disable a.pause a.resume a.blur a.quit"},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleOrder, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& i) {
                           // GoogleTest builds the test names from this, so scenario names must be
                           // unique and hold only letters, digits and underscores.
                           return std::string(i.param.name);
                         });

TEST(Lifecycle, WorldTeardownDestroysObjectsBeforeServices) {
  struct Service {
    explicit Service(bool* g) : gone(g) {}
    bool* gone;
    ~Service() { *gone = true; }
  };
  // Both flags live outside the block because they are written while the world is being destroyed
  // at its end.
  bool serviceGone = false;
  bool serviceAliveInDestroy = false;
  {
    engine::World w;
    w.EmplaceService<Service>(&serviceGone);
    // Declared after the world, so it is destroyed first. The destroy hook therefore reaches the
    // service through its own GetWorld() and not through the current world.
    engine::World::Scope scope(w);
    Recorder* r = Object::Create("a")->AddComponent<Recorder>("a");
    r->onDestroy = [&](Recorder& self) {
      serviceAliveInDestroy = !serviceGone && self.GetWorld().FindService<Service>() != nullptr;
    };
  }
  EXPECT_TRUE(serviceGone);
  EXPECT_TRUE(serviceAliveInDestroy);
}

TEST(Lifecycle, DisabledComponentsGetNoFrameHooksAndOthersAreNotVisited) {
  engine::World w;
  engine::World::Scope scope(w);
  auto* f = Object::Create("f")->AddComponent<coretest::FrameOnly>();
  auto* g = Object::Create("g")->AddComponent<coretest::FrameOnly>();
  w.Step(0.02f);
  // g has had one frame by now and gets no more, while f goes on to three.
  g->SetEnabled(false);
  w.Step(0.02f);
  w.Step(0.02f);
  EXPECT_EQ(f->frames, 3);
  EXPECT_EQ(g->frames, 1);
}

}  // namespace
