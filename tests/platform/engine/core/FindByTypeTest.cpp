// Finds by type go through the world's component index; these check that it
// answers exactly what a walk of every object and component would, whatever
// happened to the world before.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

// Named: in a unity build it shares a unit with other tests of the same names.
namespace find_by_type_test {

using engine::Component;
using engine::Object;
using engine::Ref;

// Not a component: it is reached by casting across from Component in a class that derives from
// both, as Rudder and SteeringBase do, and the resulting pointer may differ from the Component
// one.
struct Steer {
  virtual ~Steer() = default;
};
// Base, Mid and Leaf form a chain in which each is also the one before; Other shares nothing with
// them but Component and must stay out of their answers.
class Base : public Component {};
class Mid : public Base {};
class Leaf final : public Mid {};
class Other : public Component {};
class Rudder : public Component, public Steer {};
class SteeringBase : public Base, public Steer {};

// The answer of a walk of the whole world, as finds were before the index.
template <class T>
T* WalkFirst(bool includeInactive) {
  for (Object* o : engine::detail::AllObjects(engine::World::Get())) {
    // The object's activity in the hierarchy is what filters here. A component's own enabled flag
    // plays no part, so finds must return disabled components too. Null entries from the registry
    // are passed over.
    if (!o || (!includeInactive && !o->ActiveInHierarchy())) continue;
    for (std::size_t i = 0; i < o->ComponentCount(); ++i)
      if (T* t = dynamic_cast<T*>(o->ComponentAt(i))) return t;
  }
  return nullptr;
}
template <class T>
T* WalkFirstOn(const Object& o) {
  // Reads one object in component order and ignores activity, to match GetComponent rather than a
  // world find.
  for (std::size_t i = 0; i < o.ComponentCount(); ++i)
    if (T* t = dynamic_cast<T*>(o.ComponentAt(i))) return t;
  return nullptr;
}
template <class T>
std::vector<T*> WalkAll(bool includeInactive) {
  // Order counts, because the result is compared as a whole vector: objects in registry order,
  // then components in the order the object holds them, with several hits from one object kept.
  std::vector<T*> out;
  for (Object* o : engine::detail::AllObjects(engine::World::Get())) {
    if (!o || (!includeInactive && !o->ActiveInHierarchy())) continue;
    for (std::size_t i = 0; i < o->ComponentCount(); ++i)
      if (T* t = dynamic_cast<T*>(o->ComponentAt(i))) out.push_back(t);
  }
  return out;
}

template <class T>
void ExpectLikeAWalk(const std::string& where, const char* type) {
  for (const bool inactive : {false, true}) {
    EXPECT_EQ(engine::FindFirst<T>(inactive), WalkFirst<T>(inactive))
        << type << " first, includeInactive " << inactive << ", after " << where;
    std::vector<T*> all;
    engine::FindAll(all, inactive);
    EXPECT_EQ(all, WalkAll<T>(inactive))
        << type << " all, includeInactive " << inactive << ", after " << where;
  }
}

// Exact types, bases, a final type, an interface found by cross-cast, and
// Component itself.
void ExpectEveryFindLikeAWalk(const std::string& where) {
  ExpectLikeAWalk<Base>(where, "Base");
  ExpectLikeAWalk<Mid>(where, "Mid");
  ExpectLikeAWalk<Leaf>(where, "Leaf");
  ExpectLikeAWalk<Other>(where, "Other");
  ExpectLikeAWalk<Rudder>(where, "Rudder");
  ExpectLikeAWalk<Steer>(where, "Steer");
  ExpectLikeAWalk<SteeringBase>(where, "SteeringBase");
  ExpectLikeAWalk<Component>(where, "Component");
}

// Checks every find from inside the hooks of switching off and destroying.
class Probe : public Component {
 public:
  // Both the find and the walk run while the change is still under way, so the index has to agree
  // with the registry at the moment a hook is called, not just afterwards.
  void OnDisable() override { ExpectEveryFindLikeAWalk("OnDisable of " + Name()); }
  void OnDestroy() override { ExpectEveryFindLikeAWalk("OnDestroy of " + Name()); }
};

class FindByTypeTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::World::Scope scope{world};
};

TEST_F(FindByTypeTest, FirstIsTheOneAWalkMeetsFirstAcrossTypesAndInsideAnObject) {
  Object* a = Object::Create("a");
  Object* b = Object::Create("b");
  // b gets its component before a does, yet a is the older object and wins once it has a match:
  // the age of the object decides, not the age of the component.
  Base* onB = b->AddComponent<Base>();
  EXPECT_EQ(engine::FindFirst<Base>(), onB);
  a->AddComponent<Other>();
  Leaf* leaf = a->AddComponent<Leaf>();
  Mid* mid = a->AddComponent<Mid>();
  EXPECT_EQ(engine::FindFirst<Base>(), leaf) << "a subtype on an older object comes first";
  EXPECT_EQ(engine::FindFirst<Mid>(), leaf);
  engine::DestroyImmediate(leaf);
  EXPECT_EQ(engine::FindFirst<Base>(), mid) << "then the next component of that object";
  EXPECT_EQ(engine::FindFirst<Leaf>(), nullptr);
  a->SetActive(false);
  EXPECT_EQ(engine::FindFirst<Base>(), onB);
  EXPECT_EQ(engine::FindFirst<Base>(true), mid);
  mid->SetEnabled(false);
  a->SetActive(true);
  EXPECT_EQ(engine::FindFirst<Base>(), mid) << "a disabled component on an active object is still found";
  engine::Destroy(a);
  EXPECT_EQ(engine::FindFirst<Base>(), mid) << "until the end of the frame it goes in";
  world.Step(0.02f);
  EXPECT_EQ(engine::FindFirst<Base>(), onB);
  ExpectEveryFindLikeAWalk("the end");
}

TEST_F(FindByTypeTest, TypesThatArriveAfterTheFirstAskAreFound) {
  // Asked before any of these types exists in the world: the index learns
  // which types answer each query as they come.
  ExpectEveryFindLikeAWalk("an empty world");
  Object* holder = Object::Create("holder");
  holder->AddComponent<SteeringBase>();
  ExpectEveryFindLikeAWalk("a SteeringBase came");
  engine::DestroyImmediate(holder);
  ExpectEveryFindLikeAWalk("it left");
  Object::Create("back")->AddComponent<Rudder>();
  Object::Create("leaf")->AddComponent<Leaf>();
  ExpectEveryFindLikeAWalk("a Rudder and a Leaf came");
}

TEST_F(FindByTypeTest, HooksOfSwitchingOffAndDestroyingSeeWhatAWalkSees) {
  Object* root = Object::Create("root");
  root->AddComponent<Mid>();
  root->AddComponent<Probe>();
  Object* child = Object::Create("child", &root->GetTransform());
  child->AddComponent<Probe>();
  child->AddComponent<Rudder>();
  // Stays active through it all, so the Component find still has something to return while the
  // tree is off.
  Object::Create("bystander")->AddComponent<Probe>();
  root->SetActive(false);
  root->SetActive(true);
  engine::DestroyImmediate(root);
  ExpectEveryFindLikeAWalk("the tree went");
}

// Many worlds' worth of histories: after every change, every find answers as
// a walk would.
void RunRandomHistory(engine::World& world, unsigned seed, int steps) {
  // A fixed seed makes the same run come up again, so the step number in a failure message can be
  // returned to.
  std::mt19937 rng(seed);
  // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap to the largest value; callers check
  // for emptiness first.
  auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  // Refs turn false when their object is destroyed, by whatever route, including as the child of a
  // destroyed parent. live() drops those before a pick, where raw pointers would be left dangling.
  std::vector<Ref<Object>> objects;
  auto live = [&objects]() {
    std::erase_if(objects, [](const Ref<Object>& r) { return !r; });
    return objects.size();
  };
  auto addRandomComponent = [&](Object& o) {
    switch (pick(7)) {
      case 0:
        o.AddComponent<Base>();
        break;
      case 1:
        o.AddComponent<Mid>();
        break;
      case 2:
        o.AddComponent<Leaf>();
        break;
      case 3:
        o.AddComponent<Other>();
        break;
      case 4:
        o.AddComponent<Rudder>();
        break;
      case 5:
        o.AddComponent<SteeringBase>();
        break;
      default:
        o.AddComponent<Probe>();
        break;
    }
  };
  auto makeObject = [&](engine::Transform* parent) {
    Object* o = Object::Create(world, "o" + std::to_string(objects.size()), parent);
    // Done before the components go in, so about one object in four receives its components while
    // switched off itself.
    if (pick(4) == 0) o->SetActive(false);
    for (std::size_t i = pick(4); i > 0; --i) addRandomComponent(*o);
    objects.emplace_back(o);
  };
  for (int step = 0; step < steps; ++step) {
    const std::size_t n = live();
    // The other operations need an object, so an empty world can only create. Otherwise 0 to 11
    // are equally likely at this point, and 11 falls to the default case, a frame, which carries
    // out the delayed destroys.
    std::size_t op = n == 0 ? 0 : pick(12);
    // Copies of trees under themselves grow fast: a crowded world sheds instead.
    if (n > 150 && (op == 0 || op == 9 || op == 10)) op = 5;
    Object* o = n ? objects[pick(n)].Get() : nullptr;
    // Null when the object has no components, hence the checks in the cases that use it; the step
    // then changes nothing and is still verified.
    Component* c = o && o->ComponentCount() ? o->ComponentAt(pick(o->ComponentCount())) : nullptr;
    std::string what;
    switch (op) {
      case 0:
        what = "create";
        makeObject(o && pick(2) ? &o->GetTransform() : nullptr);
        break;
      case 1:
        what = "add component";
        addRandomComponent(*o);
        break;
      case 2:
        what = "remove component now";
        if (c) engine::DestroyImmediate(c);
        break;
      case 3:
        what = "destroy component at the end of the frame";
        if (c) engine::Destroy(c);
        break;
      case 4:
        what = "destroy object at the end of the frame";
        engine::Destroy(o);
        break;
      case 5:
        what = "destroy object now";
        engine::DestroyImmediate(o);
        break;
      case 6:
        what = "toggle active";
        o->SetActive(!o->ActiveSelf());
        break;
      case 7:
        what = "toggle enabled";
        if (c) c->SetEnabled(!c->Enabled());
        break;
      case 8: {
        what = "reparent";
        Object* to = objects[pick(n)].Get();
        if (to != o) o->GetTransform().SetParent(pick(3) == 0 ? nullptr : &to->GetTransform());
        break;
      }
      case 9:
        what = "copy";
        // About half the copies go under their own source, so the next copy of it includes them.
        // Only the top of a copy is recorded: its children are never picked, but the walk still
        // covers them.
        if (Object* copy = engine::Instantiate(*o, pick(2) ? &o->GetTransform() : nullptr))
          objects.emplace_back(copy);
        break;
      case 10: {
        what = "create in a batch";
        // Stays open until the end of this case, so the check below runs inside it and the one
        // after the switch runs once it has closed.
        engine::ActivationBatch batch(world);
        makeObject(nullptr);
        makeObject(&objects.back()->GetTransform());
        ExpectEveryFindLikeAWalk("inside a batch, step " + std::to_string(step));
        break;
      }
      default:
        what = "frame";
        world.Step(0.02f);
        break;
    }
    ExpectEveryFindLikeAWalk(what + ", step " + std::to_string(step));
    if (::testing::Test::HasFailure()) return;
  }
}

TEST_F(FindByTypeTest, RandomHistoriesOfAddRemoveEnableDestroyAndReparentAnswerLikeAWalk) {
  RunRandomHistory(world, 56u, 1500);
}

// A type's answer to "are you a T" is remembered after its first instance
// was asked: every later ask, on any instance, in any order and from any
// world, must still agree with a dynamic_cast.
TEST(FindByTypeCasts, RememberedAnswersAgreeWithACastForEveryTypeAndInstance) {
  engine::World world;
  engine::World::Scope scope(world);
  Object* mixed = Object::Create("mixed");
  mixed->AddComponent<Other>();
  mixed->AddComponent<Rudder>();
  mixed->AddComponent<Leaf>();
  mixed->AddComponent<SteeringBase>();
  mixed->AddComponent<Mid>();
  // The same types in the opposite order, so the first match differs: Base is the Leaf in mixed
  // and the Mid in reversed, Steer the Rudder and then the SteeringBase.
  Object* reversed = Object::Create("reversed");
  reversed->AddComponent<Mid>();
  reversed->AddComponent<SteeringBase>();
  reversed->AddComponent<Leaf>();
  reversed->AddComponent<Rudder>();
  reversed->AddComponent<Other>();
  for (int round = 0; round < 3; ++round) {
    for (Object* o : {mixed, reversed}) {
      EXPECT_EQ(o->GetComponent<Steer>(), WalkFirstOn<Steer>(*o)) << o->Name();
      EXPECT_EQ(o->GetComponent<Base>(), WalkFirstOn<Base>(*o)) << o->Name();
      EXPECT_EQ(o->GetComponent<Mid>(), WalkFirstOn<Mid>(*o)) << o->Name();
      for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
        Component* c = o->ComponentAt(i);
        // Null has to agree as well: Other is neither a Steer nor a Base, and both sides must say
        // so.
        EXPECT_EQ(engine::ComponentAs<Steer>(c), dynamic_cast<Steer*>(c)) << o->Name() << " " << i;
        EXPECT_EQ(engine::ComponentAs<Base>(c), dynamic_cast<Base*>(c)) << o->Name() << " " << i;
        EXPECT_EQ(engine::ComponentAs<Leaf>(c), dynamic_cast<Leaf*>(c)) << o->Name() << " " << i;
      }
    }
  }
  std::vector<Steer*> steering;
  mixed->GetComponents<Steer>(steering);
  EXPECT_EQ(steering.size(), 2u);
}

TEST(FindByTypeWorlds, EachWorldKeepsItsOwnIndex) {
  engine::World first;
  engine::World second;
  {
    engine::World::Scope scope(first);
    Object::Create("f")->AddComponent<Leaf>();
    EXPECT_NE(engine::FindFirst<Base>(), nullptr);
  }
  engine::World::Scope scope(second);
  EXPECT_EQ(engine::FindFirst<Base>(), nullptr) << "the other world's Leaf is not here";
  // Runs while the first world still holds its Leaf, so an index shared between worlds would show
  // up as a mismatch.
  RunRandomHistory(second, 57u, 400);
}

}  // namespace find_by_type_test
