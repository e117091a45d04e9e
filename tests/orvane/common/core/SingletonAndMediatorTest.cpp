/*
 * Covers components that exist once per world and mediators that listen on the message bus while
 * enabled. A singleton is looked up first and created only when Instance finds none, so the tests
 * place, destroy and re-request it and watch which object comes back. The mediator tests switch a
 * component off and on, destroy it or shut its world down, and then check the registrations and
 * the log. The last test broadcasts to handlers whose component is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {
namespace {

class ScoreManager : public SingletonBehaviour<ScoreManager> {
 public:
  int score = 0;
};
ENGINE_COMPONENT(ScoreManager);

class SingletonTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(SingletonTest, HasInstanceNeverCreatesAndInstanceCreatesOnce) {
  // Asking must have no side effect, so the next line looks for an object that the question might
  // have created.
  EXPECT_FALSE(ScoreManager::hasInstance());
  EXPECT_EQ(engine::FindObject("ScoreManager"), nullptr);
  ScoreManager* made = ScoreManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetObject().Name(), "ScoreManager");
  EXPECT_EQ(ScoreManager::Instance(), made);
  EXPECT_TRUE(ScoreManager::hasInstance());
  std::vector<ScoreManager*> all;
  engine::FindAll(all);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(SingletonTest, PlacedInstanceIsFoundNotDuplicated) {
  // The object's name differs from the class name, so the manager can only be found by its
  // component type.
  engine::Object* placed = engine::Object::Create("Placed");
  ScoreManager* manager = placed->AddComponent<ScoreManager>();
  EXPECT_TRUE(ScoreManager::hasInstance());
  EXPECT_EQ(ScoreManager::Instance(), manager);
  EXPECT_EQ(engine::FindObject("ScoreManager"), nullptr);
}

// A destroyed singleton reads as absent (never as a dangling pointer) and
// the next access makes a fresh one.
TEST_F(SingletonTest, AccessAfterDestroyGivesAFreshInstance) {
  ScoreManager* first = ScoreManager::Instance();
  first->score = 5;
  engine::Destroy(&first->GetObject());
  world_.Step(0.02f);
  EXPECT_FALSE(ScoreManager::hasInstance());
  ScoreManager* second = ScoreManager::Instance();
  ASSERT_NE(second, nullptr);
  // The changed score tells old from new: 5 would mean the destroyed instance came back.
  EXPECT_EQ(second->score, 0);

  engine::DestroyImmediate(second);  // the component alone, at once
  EXPECT_FALSE(ScoreManager::hasInstance());
  EXPECT_NE(ScoreManager::Instance(), nullptr);
}

TEST(SingletonWorlds, EachWorldHasItsOwn) {
  engine::World a, b;
  ScoreManager* inA = nullptr;
  {
    engine::World::Scope s(a);
    inA = ScoreManager::Instance();
  }
  // This scope stays open to the end of the test. World a is still alive then, so inA remains a
  // valid pointer to compare with.
  engine::World::Scope s(b);
  EXPECT_FALSE(ScoreManager::hasInstance());
  EXPECT_NE(ScoreManager::Instance(), inA);
}

class Health : public engine::Component {
 public:
  int hp = 10;
};
ENGINE_COMPONENT(Health);

class HealthMediator : public AbstractMediator<Health> {
 public:
  int heard = 0;
  int subscribes = 0;
  // Opens the base class lookup to the tests.
  Health* Mediated() { return MediatedComponent(); }

 protected:
  void Subscribe() override {
    ++subscribes;
    Messenger<>::AddListener("OnCharacterRespawn", this, &HealthMediator::OnRespawn);
  }
  // Removal matches on object and member function, so both must be the same as in Subscribe or the
  // registration would stay behind.
  void Unsubscribe() override {
    Messenger<>::RemoveListener("OnCharacterRespawn", this, &HealthMediator::OnRespawn);
  }

 private:
  void OnRespawn() { ++heard; }
};
ENGINE_COMPONENT(HealthMediator);

TEST_F(SingletonTest, MediatorHoldsOneRegistrationAcrossReEnables) {
  engine::Object* o = engine::Object::Create("character");
  o->AddComponent<Health>();
  HealthMediator* m = o->AddComponent<HealthMediator>();
  m->SetEnabled(false);
  m->SetEnabled(true);
  o->SetActive(false);
  o->SetActive(true);
  Messenger<>::Broadcast("OnCharacterRespawn");
  EXPECT_EQ(m->heard, 1);
  // Subscribing happens when the component is added, when it is enabled again and when its object
  // is activated again, 3 times in all. The broadcast is heard once because each switch-off
  // removed the earlier registration; otherwise heard would be 3.
  EXPECT_EQ(m->subscribes, 3);
  engine::DestroyImmediate(o);  // disabled before destruction: no listener left
  EXPECT_FALSE(MessengerInternal::Current().HasListeners("OnCharacterRespawn"));
}

TEST_F(SingletonTest, MediatorLogsEachMissAndFindsALateComponent) {
  logging::Capture log;
  engine::Object* o = engine::Object::Create("character");
  HealthMediator* m = o->AddComponent<HealthMediator>();
  EXPECT_EQ(m->Mediated(), nullptr);
  EXPECT_EQ(m->Mediated(), nullptr);
  // Each failed lookup logs its own error, so two calls give two lines. The text contains the full
  // type name with its namespaces, so moving or renaming Health changes what is expected here.
  EXPECT_EQ(log.Count(logging::Level::Error, "orvane::common::(anonymous namespace)::Health not found."), 2u);
  Health* h = o->AddComponent<Health>();
  EXPECT_EQ(m->Mediated(), h);
  EXPECT_EQ(m->Mediated(), h);
  // Still 2: the lookups after Health was added succeeded and logged nothing.
  EXPECT_EQ(log.Count(logging::Level::Error, "not found."), 2u);
}

}  // namespace
}  // namespace orvane::common

namespace orvane::common {
namespace {

// Mediators unsubscribe while their world shuts down; that must stay quiet.
TEST(MediatorTeardown, WorldShutdownUnsubscribesWithoutErrors) {
  // Declared outside the block so that it outlives the world and records what is logged during the
  // shutdown. At the end of the block the scope closes first, and the mediator is torn down with
  // its world after that.
  logging::Capture log;
  {
    engine::World world;
    engine::World::Scope scope(world);
    engine::Object* o = engine::Object::Create("character");
    o->AddComponent<Health>();
    o->AddComponent<HealthMediator>();
    world.Step(0.02f);
  }
  EXPECT_EQ(log.Count(logging::Level::Error, ""), 0u);
}

}  // namespace
}  // namespace orvane::common

namespace orvane::common {
namespace {

// Registers handlers but has no code to remove them. The calls pointer must be set before the
// first ping, since OnPing writes through it unchecked.
class Careless : public engine::Component {
 public:
  int* calls = nullptr;
  void OnPing() { ++*calls; }
  int Answer() { return 42; }
};
ENGINE_COMPONENT(Careless);

// A component destroyed without removing its handlers is never called again.
TEST_F(SingletonTest, HandlersOfADestroyedComponentAreSkipped) {
  int calls = 0;
  Careless* c = engine::Object::Create("careless")->AddComponent<Careless>();
  c->calls = &calls;
  Messenger<>::AddListener("ping", c, &Careless::OnPing);
  Messenger<>::AddListener("ask", c, &Careless::Answer);
  Messenger<>::Broadcast("ping");
  EXPECT_EQ(calls, 1);
  engine::DestroyImmediate(&c->GetObject());
  Messenger<>::Broadcast("ping");
  int replies = 0;
  // The replying form is tested separately from the plain one: a skipped handler must not produce
  // a reply either, so the callback never runs.
  Messenger<>::Broadcast<int>("ask", [&](int) { ++replies; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(replies, 0);
}

}  // namespace
}  // namespace orvane::common
