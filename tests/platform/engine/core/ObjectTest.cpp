/*
 * Checks the object model by calling it directly: references that expire, lookups, transforms,
 * copying of trees, registered component types, scenes and separate worlds. Tests on the
 * ObjectTest fixture share one setup, a fresh world that is current for the whole test, so
 * creation and find calls that name no world act on it. The TwoWorlds tests make two worlds of
 * their own, name the world when creating, and open a scope only where the current world matters.
 * The small component classes carry fields and references whose values show what was copied,
 * remapped or called.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <typeindex>

#include "Recorder.hpp"
#include "engine/core/CopyMap.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace {

using coretest::HookLog;
using coretest::Recorder;
using engine::Object;
using engine::Ref;

class Health : public engine::Component {
 public:
  int hp = 10;
  Ref<Object> target;
  Ref<Health> buddy;
  std::vector<Ref<engine::Transform>> points;
  // Called on a copy, with a map from the originals to their copies. References to something
  // outside the copied tree are left as they are. A Ref field added to this class has to be
  // remapped here too, or a copy could go on pointing into the original tree.
  void RemapRefs(const engine::CopyMap& map) override {
    map.Remap(target);
    map.Remap(buddy);
    for (auto& p : points) map.Remap(p);
  }
};
ENGINE_COMPONENT(Health);

// Derives from Health so that lookups for the base type can find it. It adds no references, so the
// inherited RemapRefs is enough.
class Armour : public Health {
 public:
  int armour = 2;
};
ENGINE_COMPONENT(Armour);

// Compares each axis with a tolerance of 1e-4, since rotations leave small rounding errors.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class ObjectTest : public ::testing::Test {
 protected:
  // Must stay ahead of scope: members are built in this order and destroyed in reverse, so the
  // scope starts and ends while the world is alive.
  engine::World w;
  engine::World::Scope scope{w};
};

TEST_F(ObjectTest, RefReadsNullAfterDestroyAndNeverDangles) {
  Object* o = Object::Create("o");
  Health* h = o->AddComponent<Health>();
  Ref<Object> ro = o;
  Ref<Health> rh = h;
  Ref<engine::Component> rc = rh;
  Ref<engine::Transform> rt = &o->GetTransform();
  // Only marks the object. It stays reachable through its references until the step below ends the
  // frame.
  engine::Destroy(o);
  EXPECT_EQ(ro.Get(), o) << "still there until the end of the frame";
  EXPECT_TRUE(o->IsPendingDestroy());
  w.Step(0.02f);
  EXPECT_EQ(ro.Get(), nullptr);
  EXPECT_EQ(rh, nullptr);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rt);
  EXPECT_TRUE(ro.Expired());
  // A copy taken from an expired reference must read null as well, not bring back the old pointer.
  Ref<Object> copy = ro;
  EXPECT_EQ(copy, nullptr);
}

TEST_F(ObjectTest, RefToComponentDiesWithItsComponentOnly) {
  Object* o = Object::Create("o");
  Ref<Health> h = o->AddComponent<Health>();
  Ref<Object> ro = o;
  engine::DestroyImmediate(h.Get());
  EXPECT_FALSE(h);
  EXPECT_TRUE(ro);
  EXPECT_EQ(o->GetComponent<Health>(), nullptr);
}

TEST_F(ObjectTest, LookupsByTypeFollowTheHierarchyAndActivity) {
  Object* root = Object::Create("root");
  Object* mid = Object::Create("mid", &root->GetTransform());
  Object* leaf = Object::Create("leaf", &mid->GetTransform());
  Armour* a = leaf->AddComponent<Armour>();
  Health* h = root->AddComponent<Health>();
  EXPECT_EQ(root->GetComponent<Health>(), h);
  EXPECT_EQ(leaf->GetComponent<Health>(), a) << "a derived type answers for its base";
  EXPECT_EQ(root->GetComponentInChildren<Armour>(), a);
  // The search starts at the object itself, so leaf finds its own Armour before the Health on
  // root. mid has neither and gets the one on root.
  EXPECT_EQ(leaf->GetComponentInParent<Health>(), a);
  EXPECT_EQ(mid->GetComponentInParent<Health>(), h);
  std::vector<Health*> all;
  root->GetComponentsInChildren(all);
  EXPECT_EQ(all.size(), 2u);
  // Switching off mid hides leaf's component too, though leaf's own flag is untouched. Passing
  // true to a lookup includes inactive objects.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Armour>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Armour>(true), a);
  EXPECT_EQ(engine::FindFirst<Armour>(), nullptr);
  EXPECT_EQ(engine::FindFirst<Armour>(true), a);
  // The vector still holds two entries from the earlier call; a size of 1 afterwards shows that
  // FindAll replaces the contents and does not append.
  engine::FindAll(all);
  EXPECT_EQ(all.size(), 1u);
  engine::FindAll(all, true);
  EXPECT_EQ(all.size(), 2u);
}

// Not a Component, so a lookup by this type cannot rest on the component class tree alone.
struct Steerable {
  virtual ~Steerable() = default;
  virtual int Speed() const = 0;
};
class Boat : public engine::Component, public Steerable {
 public:
  int Speed() const override { return 3; }
};

TEST_F(ObjectTest, InterfacesThatAreNotComponentsAreFoundToo) {
  Object* o = Object::Create("o");
  o->AddComponent<Health>();
  o->AddComponent<Boat>();
  // The lookup passes over Health, which does not implement the interface, and returns the
  // Steerable part of Boat.
  Steerable* s = o->GetComponent<Steerable>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Speed(), 3);
  EXPECT_EQ(engine::FindFirst<Steerable>(), s);
}

TEST_F(ObjectTest, BadRotationsAndTornDownTreesStaySane) {
  Object* o = Object::Create("o");
  // An all-zero quaternion has no direction and cannot be normalised. The transform has to act as
  // if unrotated, with forward along +Z.
  o->GetTransform().SetLocalRotation(glm::quat(0, 0, 0, 0));
  EXPECT_TRUE(Near(o->GetTransform().Forward(), {0, 0, 1}));

  // A hook that tries to rescue a child out of a tree being destroyed must not
  // leave a freed object in a living parent.
  Object* keeper = Object::Create("keeper");
  Object* doomed = Object::Create("doomed");
  Object* kid = Object::Create("kid", &doomed->GetTransform());
  Recorder* r = doomed->AddComponent<Recorder>("d");
  // Runs in the middle of the teardown, when kid is already due to be destroyed along with its
  // parent. Whatever the hook tries, keeper must end up without a child.
  r->onDisable = [&](Recorder&) { kid->GetTransform().SetParent(&keeper->GetTransform()); };
  engine::DestroyImmediate(doomed);
  EXPECT_EQ(keeper->GetTransform().ChildCount(), 0u);
  w.Step(0.02f);
}

TEST_F(ObjectTest, FindByNamePathAndTag) {
  Object* root = Object::Create("Root");
  Object* child = Object::Create("Child", &root->GetTransform());
  Object* grand = Object::Create("Grand", &child->GetTransform());
  grand->SetTag("Enemy");
  Object* other = Object::Create("Other");
  other->SetTag("Enemy");
  // A bare name matches at any depth, while a path is followed from a root object, with or without
  // a leading slash.
  EXPECT_EQ(engine::FindObject("Grand"), grand);
  EXPECT_EQ(engine::FindObject("Root/Child/Grand"), grand);
  EXPECT_EQ(engine::FindObject("/Root/Child"), child);
  EXPECT_EQ(engine::FindObject("Root/Nope"), nullptr);
  // Here the path is relative to the transform it is called on, so root's own name is left out.
  EXPECT_EQ(root->GetTransform().Find("Child/Grand"), &grand->GetTransform());
  EXPECT_EQ(engine::FindWithTag("Enemy"), grand);
  std::vector<Object*> found;
  engine::FindAllWithTag("Enemy", found);
  EXPECT_EQ(found.size(), 2u);
  // This makes grand inactive through its parent, so the tag lookup moves on to other.
  child->SetActive(false);
  EXPECT_EQ(engine::FindObject("Grand"), nullptr) << "inactive objects are not found by name";
  EXPECT_EQ(engine::FindWithTag("Enemy"), other);
  EXPECT_TRUE(other->CompareTag("Enemy"));
}

TEST_F(ObjectTest, LayersAreBoundedAndNamed) {
  Object* o = Object::Create("o");
  EXPECT_TRUE(o->SetLayer(31));
  // 31 is the highest layer. Refused values leave the layer as it was, so it still reads 31 after
  // both failed calls.
  EXPECT_FALSE(o->SetLayer(32));
  EXPECT_FALSE(o->SetLayer(-1));
  EXPECT_EQ(o->Layer(), 31);
  w.Objects().SetLayerName(8, "Water");
  EXPECT_EQ(w.Objects().LayerFromName("Water"), 8);
  EXPECT_EQ(w.Objects().LayerFromName("Default"), 0);
  // An unknown name gives -1, which SetLayer refuses, so the result cannot be mistaken for a real
  // layer.
  EXPECT_EQ(w.Objects().LayerFromName("Lava"), -1);
}

TEST_F(ObjectTest, TransformPoseConversionsAndReparenting) {
  Object* p = Object::Create("p");
  Object* c = Object::Create("c", &p->GetTransform());
  engine::Transform& pt = p->GetTransform();
  engine::Transform& ct = c->GetTransform();
  pt.SetPosition({10, 0, 0});
  pt.SetEulerAngles({0, 90, 0});
  pt.SetLocalScale(glm::vec3(2.0f));
  ct.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(pt.Forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(pt.Right(), {0, 0, -1}));
  // The local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about Y to (2, 0, 0), then
  // moved by 10 along X to (12, 0, 0).
  EXPECT_TRUE(Near(ct.Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(pt.InverseTransformPoint(ct.Position()), {0, 0, 1}));
  // Directions are turned but neither scaled nor moved: the result has length 1 although the scale
  // is 2.
  EXPECT_TRUE(Near(pt.TransformDirection({0, 0, 1}), {1, 0, 0}));
  EXPECT_TRUE(Near(pt.InverseTransformDirection({1, 0, 0}), {0, 0, 1}));
  EXPECT_TRUE(Near(ct.LossyScale(), glm::vec3(2.0f)));
  EXPECT_TRUE(Near(pt.EulerAngles(), {0, 90, 0}));
  const glm::vec3 e(30, 45, 60);
  EXPECT_TRUE(Near(engine::Transform::ToEuler(engine::Transform::FromEuler(e)), e));

  // Keeping the world pose changes the local one, and the other way round.
  ct.SetParent(nullptr, true);
  EXPECT_TRUE(Near(ct.Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(ct.LossyScale(), glm::vec3(2.0f)));
  // With false the local numbers are kept and the world pose changes. Without a parent, local and
  // world position were both (12, 0, 0), so that becomes the offset under p and the child lands at
  // (10, 0, -24) in the world.
  ct.SetParent(&pt, false);
  EXPECT_TRUE(Near(ct.LocalPosition(), {12, 0, 0}));
  EXPECT_EQ(pt.ChildCount(), 1u);

  // No cycles.
  EXPECT_FALSE(pt.SetParent(&ct));
  EXPECT_EQ(pt.Parent(), nullptr);

  Object* t = Object::Create("t");
  t->GetTransform().SetPosition({0, 0, 0});
  Object* looker = Object::Create("l");
  looker->GetTransform().SetPosition({0, 0, -5});
  looker->GetTransform().LookAt(t->GetTransform());
  EXPECT_TRUE(Near(looker->GetTransform().Forward(), {0, 0, 1}));
  // The argument is a point, not a direction: seen from (0, 0, -5), the point (5, 0, -5) lies
  // straight along +X.
  looker->GetTransform().LookAt({5, 0, -5});
  EXPECT_TRUE(Near(looker->GetTransform().Forward(), {1, 0, 0}));
}

TEST_F(ObjectTest, InstantiateCopiesTreeFieldsAndRemapsInnerRefs) {
  Object* outside = Object::Create("outside");
  Object* root = Object::Create("root");
  root->SetTag("Enemy");
  root->SetLayer(5);
  Object* arm = Object::Create("arm", &root->GetTransform());
  arm->GetTransform().SetLocalPosition({1, 2, 3});
  Object* hidden = Object::Create("hidden", &root->GetTransform());
  hidden->SetActive(false);
  Health* h = root->AddComponent<Health>();
  Armour* a = arm->AddComponent<Armour>();
  h->hp = 42;
  h->target = arm;
  h->buddy = a;
  // One reference into the tree and one out of it, so the checks can tell remapping from plain
  // copying within the same vector.
  h->points = {&arm->GetTransform(), &outside->GetTransform()};
  a->armour = 7;
  a->target = outside;
  a->SetEnabled(false);

  Object* copy = engine::Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, root);
  EXPECT_EQ(copy->Name(), "root");
  EXPECT_EQ(copy->Tag(), "Enemy");
  EXPECT_EQ(copy->Layer(), 5);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 2u);
  // Children keep their order in the copy, so index 0 is the arm and index 1 the hidden object.
  Object* arm2 = &copy->GetTransform().Child(0)->GetObject();
  Object* hidden2 = &copy->GetTransform().Child(1)->GetObject();
  EXPECT_FALSE(hidden2->ActiveSelf());
  EXPECT_TRUE(Near(arm2->GetTransform().LocalPosition(), {1, 2, 3}));
  Health* h2 = copy->GetComponent<Health>();
  auto* a2 = arm2->GetComponent<Armour>();
  ASSERT_TRUE(h2 && a2);
  EXPECT_EQ(h2->hp, 42);
  EXPECT_EQ(a2->armour, 7);
  EXPECT_FALSE(a2->Enabled());
  EXPECT_EQ(h2->target.Get(), arm2) << "references into the tree point at the copy";
  EXPECT_EQ(h2->buddy.Get(), a2);
  EXPECT_EQ(h2->points[0].Get(), &arm2->GetTransform());
  EXPECT_EQ(h2->points[1].Get(), &outside->GetTransform()) << "references out of the tree stay";
  EXPECT_EQ(a2->target.Get(), outside);
  EXPECT_TRUE(h2->IsActiveAndEnabled()) << "switched on before Instantiate returns";

  // Under a new parent the copy keeps the local pose of its source, not the world pose.
  Object* under = engine::Instantiate(*arm, &outside->GetTransform());
  EXPECT_EQ(under->GetTransform().Parent(), &outside->GetTransform());
  EXPECT_TRUE(Near(under->GetTransform().LocalPosition(), {1, 2, 3}));
  // Given a component, Instantiate returns the matching component of the copy, here with armour 7.
  Armour* a3 = engine::Instantiate(*a);
  EXPECT_EQ(a3->armour, 7);
}

TEST_F(ObjectTest, InstantiateUnderItsOwnTreeCopiesTheTreeAsItWas) {
  Object* root = Object::Create("root");
  Object* arm = Object::Create("arm", &root->GetTransform());
  Object* hand = Object::Create("hand", &arm->GetTransform());
  // In both rounds the copy is attached inside the tree being copied, once directly under the root
  // and once at its deepest object. Reading the children while the copy is already attached would
  // make it include itself.
  for (Object* parent : {root, hand}) {
    const std::size_t before = parent->GetTransform().ChildCount();
    Object* copy = engine::Instantiate(*root, &parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(parent->GetTransform().ChildCount(), before + 1);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1u) << "the copy does not copy itself";
    const engine::Transform& arm2 = *copy->GetTransform().Child(0);
    EXPECT_EQ(arm2.GetObject().Name(), "arm");
    ASSERT_EQ(arm2.ChildCount(), 1u);
    EXPECT_EQ(arm2.Child(0)->GetObject().Name(), "hand");
    // Needed before the next round: a copy left under root would be copied along with it, and the
    // check for a single child would fail.
    engine::DestroyImmediate(copy);
  }
}

TEST_F(ObjectTest, InstantiateRunsAllCreateHooksBeforeAnyEnable) {
  Object* root = Object::Create("root");
  // Keeps the source from ever running its hooks, so the log holds those of the copy alone. The
  // copy starts inactive too and runs them at SetActive(true).
  root->SetActive(false);
  root->AddComponent<Recorder>("a");
  Object::Create("kid", &root->GetTransform())->AddComponent<Recorder>("b");
  engine::Instantiate(*root)->SetActive(true);
  EXPECT_EQ(w.Service<HookLog>().Joined(), "a.create b.create a.enable b.enable");
}

// Has a reference but no RemapRefs and no registration macro, so a copy is right only if a
// remapper from outside handles it.
class Pointer : public engine::Component {
 public:
  Ref<Object> at;
};

TEST_F(ObjectTest, RemappersFromOutsideRunOnCopies) {
  // Holds only while nothing in this process has used Pointer. Adding the first one below
  // registers the type.
  ASSERT_EQ(engine::ComponentType::Find(std::type_index(typeid(Pointer))), nullptr) << "not used yet";
  Object* root = Object::Create("root");
  Object* kid = Object::Create("kid", &root->GetTransform());
  root->AddComponent<Pointer>()->at = kid;
  ASSERT_NE(engine::ComponentType::Find(std::type_index(typeid(Pointer))), nullptr);
  int calls = 0;
  // Set for all types and not tied to this test's world. It captures a local by reference, so it
  // has to be cleared before the test returns.
  engine::ComponentType::SetDefaultRemapper([&](engine::Component& c, const engine::CopyMap& map) {
    ++calls;
    if (auto* p = dynamic_cast<Pointer*>(&c)) map.Remap(p->at);
  });
  Object* copy = engine::Instantiate(*root);
  engine::ComponentType::SetDefaultRemapper(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(copy->GetComponent<Pointer>()->at.Get(), &copy->GetTransform().Child(0)->GetObject());
}

TEST_F(ObjectTest, ComponentsByRegisteredName) {
  const engine::ComponentType* t = engine::ComponentType::Find("Armour");
  ASSERT_NE(t, nullptr);
  Object* o = Object::Create("o");
  engine::Component* c = o->AddComponent("Armour");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(&c->Type(), t);
  EXPECT_EQ(o->GetComponent<Armour>(), c);
  EXPECT_EQ(o->AddComponent("NoSuchType"), nullptr);
  Object* p = Object::Create("p");
  auto* b = p->AddComponent<Armour>();
  b->armour = 9;
  // The first argument is the target and the second the source, so the 9 goes from b into c.
  EXPECT_TRUE(t->Assign(*c, *b));
  EXPECT_EQ(static_cast<Armour*>(c)->armour, 9);
}

TEST_F(ObjectTest, ScenesAndKeptObjects) {
  engine::ObjectRegistry& r = w.Objects();
  const int level = r.NewSceneHandle();
  // New objects take the scene that is active when they are created, so this has to come before
  // the creations below.
  r.SetActiveScene(level);
  Object* a = Object::Create("a");
  Object* kid = Object::Create("kid", &a->GetTransform());
  Object* kept = Object::Create("kept");
  Object* keptKid = Object::Create("keptKid", &kept->GetTransform());
  keptKid->KeepAcrossSceneLoads();  // takes its root along
  EXPECT_EQ(kid->SceneHandle(), level);
  EXPECT_EQ(kept->SceneHandle(), engine::kKeptScene);
  Ref<Object> ra = a, rk = kid, rkept = kept;
  // Takes effect at once, without a step. kept survives because keeping its child moved the whole
  // tree to the kept scene.
  r.DestroyScene(level);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rk);
  EXPECT_TRUE(rkept);
}

TEST(TwoWorlds, NeverSeeEachOthersObjectsOrTime) {
  engine::World a({.name = "a"}), b({.name = "b"});
  Object* inA = Object::Create(a, "thing");
  Object* inB = Object::Create(b, "thing");
  inA->AddComponent<coretest::FrameOnly>();
  inB->AddComponent<coretest::FrameOnly>();
  {
    engine::World::Scope s(a);
    EXPECT_EQ(engine::FindObject("thing"), inA);
    EXPECT_FALSE(inB->GetTransform().SetParent(&inA->GetTransform())) << "no parenting across worlds";
  }
  {
    engine::World::Scope s(b);
    EXPECT_EQ(engine::FindObject("thing"), inB);
  }
  for (int i = 0; i < 3; ++i) a.Step(0.02f);
  // Three steps of a must not show in b, which counts one frame and 0.05 s. No scope is open here,
  // as Step is called on the world itself.
  b.Step(0.05f);
  EXPECT_EQ(inA->GetComponent<coretest::FrameOnly>()->frames, 3);
  EXPECT_EQ(inB->GetComponent<coretest::FrameOnly>()->frames, 1);
  EXPECT_EQ(a.Objects().ObjectCount(), 1u);
  EXPECT_NEAR(b.GetTime().time, 0.05, 1e-6);
}

class WorldWatcher : public engine::Component {
 public:
  engine::World* seenInEnable = nullptr;
  std::vector<double> wakeTimes;
  void OnEnable() override { seenInEnable = engine::World::Current(); }
  // Never finishes by itself. Each wait starts when the one before has resumed, so the overshoot
  // past a frame edge carries over to the later wake times.
  engine::Routine Every(float s) {
    for (;;) {
      co_await engine::WaitSeconds{s};
      wakeTimes.push_back(GetWorld().GetTime().time);
    }
  }
};

TEST(TwoWorlds, HooksRunInTheirOwnWorldAndRoutinesFollowTheirOwnClock) {
  engine::World a({.name = "a"}), b({.name = "b"});
  auto* wa = Object::Create(a, "wa")->AddComponent<WorldWatcher>();
  auto* wb = Object::Create(b, "wb")->AddComponent<WorldWatcher>();
  EXPECT_EQ(wa->seenInEnable, &a);
  wb->GetObject().SetActive(false);
  {
    // OnEnable overwrites seenInEnable, so the check below reads this second call. It must see b
    // as current although a is current for the caller.
    engine::World::Scope s(a);  // switching b's object on from inside a
    wb->GetObject().SetActive(true);
  }
  EXPECT_EQ(wb->seenInEnable, &b);
  wa->StartRoutine(wa->Every(0.1f));
  wb->StartRoutine(wb->Every(0.1f));
  // Each frame now adds 0.04 s to b's clock, so a wait of 0.1 s ends on the third frame. Ten
  // frames make 0.4 s, enough for three wakes, while a reaches 0.2 s and wakes twice.
  b.GetTime().timeScale = 2.0f;
  for (int i = 0; i < 10; ++i) {  // lockstep, 0.02 s per frame
    a.Step(0.02f);
    b.Step(0.02f);
  }
  EXPECT_EQ(wa->wakeTimes.size(), 2u);
  EXPECT_EQ(wb->wakeTimes.size(), 3u);  // at 0.12, 0.24 and 0.36: each wait counts from its resume
  // Neither the steps nor the closed scope may leave a world current behind them.
  EXPECT_EQ(engine::World::Current(), nullptr);
}

}  // namespace
