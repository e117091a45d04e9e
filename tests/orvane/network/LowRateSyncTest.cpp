/*
 * Exercises the manager that gathers the values of its contributors into one array and hands a
 * received array back out by id. The array starts with the number of contributions, followed for
 * each by its id, its number of values and the values. The two fixed probes have their places in
 * the registered list, 0 and 1, as ids, and networked components join the same table under their
 * view id while enabled. The tests build and receive arrays directly, then check what the probes
 * read and which ids the table holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/network/INetworkSerializable.hpp"
#include "orvane/network/NetworkBehaviour.hpp"
#include "orvane/network/NetworkLowRateSyncManager.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {
namespace {

using rooms::Value;

// A contributor that writes `values` and records what it reads.
struct Probe : engine::Component, INetworkSerializable {
  std::vector<Value> values;
  bool enabled = true;
  std::vector<Value> read;
  void OnNetworkSerialize(rooms::Stream& stream) override {
    if (stream.IsWriting()) {
      for (const Value& v : values) stream.Write(v);
      return;
    }
    // Takes as many values as `values` holds, whatever the event says, so a test sets by it how
    // far this reader goes.
    for (std::size_t k = 0; k < values.size(); ++k) read.push_back(stream.Read());
  }
  bool SendEnabled() const override { return enabled; }
};

// A networked component taking part under its view id.
struct LowRateBehaviour : NetworkBehaviour, INetworkSerializable {
  LowRateBehaviour() { lowRateSync = true; }
  void OnNetworkSerialize(rooms::Stream&) override {}
  bool SendEnabled() const override { return true; }
};

class LowRateSyncTest : public ::testing::Test {
 protected:
  LowRateSyncTest() : scope_(world_) {
    a_ = engine::Object::Create("A")->AddComponent<Probe>();
    b_ = engine::Object::Create("B")->AddComponent<Probe>();
    engine::Object* o = engine::Object::Create("sync");
    // The object is held inactive so that the list is filled before the manager becomes active.
    o->SetActive(false);
    manager_ = o->AddComponent<NetworkLowRateSyncManager>();
    manager_->registeredBehaviours = {INetworkSerializableContainer(a_), INetworkSerializableContainer(b_)};
    o->SetActive(true);
  }
  engine::World world_;
  engine::World::Scope scope_;
  Probe* a_ = nullptr;
  Probe* b_ = nullptr;
  NetworkLowRateSyncManager* manager_ = nullptr;
};

TEST_F(LowRateSyncTest, EventLayoutCountsContributionsAndTheirValues) {
  a_->enabled = false;
  b_->values = {Value(std::int32_t{7}), Value("x"), Value(2.5f)};
  const Value::Array& content = manager_->BuildContent();
  // One contribution, as a_ is switched off: id 1, three values, then the values. b_ keeps id 1
  // although it comes first here.
  EXPECT_EQ(content, (Value::Array{Value(std::int32_t{1}), Value(std::int32_t{1}), Value(std::int32_t{3}),
                                   Value(std::int32_t{7}), Value("x"), Value(2.5f)}));
  a_->enabled = true;
  a_->values = {Value(true)};
  EXPECT_EQ(manager_->BuildContent(),
            (Value::Array{Value(std::int32_t{2}), Value(std::int32_t{0}), Value(std::int32_t{1}), Value(true),
                          Value(std::int32_t{1}), Value(std::int32_t{3}), Value(std::int32_t{7}), Value("x"),
                          Value(2.5f)}));
}

TEST_F(LowRateSyncTest, UnknownIdsAreSkippedByTheirCountAndBadEventsRefused) {
  b_->values = {Value(std::int32_t{0})};
  // Three contributions: id 42 with two values, which nobody holds and whose count leads on to the
  // next; id 1 with the single value 9; id 0 announcing five values with one left.
  const Value::Array event = {Value(std::int32_t{3}),
                              Value(std::int32_t{42}),
                              Value(std::int32_t{2}),
                              Value("?"),
                              Value("?"),
                              Value(std::int32_t{1}),
                              Value(std::int32_t{1}),
                              Value(std::int32_t{9}),
                              Value(std::int32_t{0}),
                              Value(std::int32_t{5}),
                              Value(std::int32_t{1})};
  manager_->Receive(Value(event));
  EXPECT_EQ(b_->read, (std::vector<Value>{Value(std::int32_t{9})}));
  EXPECT_TRUE(a_->read.empty()) << "a contribution whose count runs past the event is refused";

  // Not an array, an empty one, one with no contributions, and one whose id is a string: b_ must
  // keep just the value it read before.
  for (const Value& bad :
       {Value(std::int32_t{1}), Value(Value::Array{}), Value(Value::Array{Value(std::int32_t{0})}),
        Value(Value::Array{Value(std::int32_t{5}), Value("id"), Value(std::int32_t{1})})})
    manager_->Receive(bad);
  EXPECT_EQ(b_->read.size(), 1u);
}

TEST_F(LowRateSyncTest, AReaderOutOfStepIsPutBackForTheNext) {
  b_->values = {Value(std::int32_t{0})};  // reads one value
  // b_ reads only "a" of its three values. The next contribution has to begin after "c", found by
  // the count; going on from where the reader stopped would take "b" for an id.
  manager_->Receive(Value(Value::Array{Value(std::int32_t{2}), Value(std::int32_t{1}), Value(std::int32_t{3}),
                                       Value("a"), Value("b"), Value("c"), Value(std::int32_t{1}),
                                       Value(std::int32_t{1}), Value("d")}));
  EXPECT_EQ(b_->read, (std::vector<Value>{Value("a"), Value("d")}));
}

TEST_F(LowRateSyncTest, ViewIdsShareTheSpaceOfTheFixedSerialisables) {
  // The view id is set while the object is inactive, so the component has it when it is enabled
  // and registers.
  auto make = [](int viewId) {
    engine::Object* o = engine::Object::Create("net");
    o->SetActive(false);
    o->AddComponent<rooms::NetworkViewComponent>()->viewId = viewId;
    auto* b = o->AddComponent<LowRateBehaviour>();
    o->SetActive(true);
    return b;
  };
  LowRateBehaviour* clash = make(1);
  EXPECT_EQ(manager_->BuildContent()[0], Value(std::int32_t{2})) << "id 1 stays the fixed serialisable B";
  LowRateBehaviour* own = make(2001);
  EXPECT_TRUE(manager_->Contains(2001));
  LowRateBehaviour* none = make(0);
  own->SetEnabled(false);
  EXPECT_FALSE(manager_->Contains(2001));
  // Disabling the behaviour with view id 0 must not remove A, which holds id 0 by its place in the
  // list.
  none->SetEnabled(false);
  EXPECT_TRUE(manager_->Contains(0)) << "a view id of 0 never touches the table";
  clash->SetEnabled(false);
  EXPECT_EQ(manager_->BuildContent()[0], Value(std::int32_t{2})) << "a refused clash takes nothing out";
}

// A pooled animal's view id is cleared before its instance is disabled; the
// next animal given that id must find it free.
TEST_F(LowRateSyncTest, AnInstanceWhoseIdWasClearedFirstStillLeavesTheTable) {
  engine::Object* o = engine::Object::Create("wolf");
  auto* view = o->AddComponent<rooms::NetworkViewComponent>();
  view->SetViewID(101);
  o->AddComponent<LowRateBehaviour>();
  ASSERT_TRUE(manager_->Contains(101));
  // From here the view says 0, so the entry can be found only by the id it was registered under.
  view->SetViewID(0);
  o->SetActive(false);
  EXPECT_FALSE(manager_->Contains(101));
  engine::Object* next = engine::Object::Create("wolf 2");
  next->SetActive(false);
  next->AddComponent<rooms::NetworkViewComponent>()->SetViewID(101);
  auto* b = next->AddComponent<LowRateBehaviour>();
  next->SetActive(true);
  EXPECT_TRUE(manager_->Contains(101));
  b->SetEnabled(false);
  EXPECT_FALSE(manager_->Contains(101));
}

TEST_F(LowRateSyncTest, DisablingAfterTheManagerIsGoneCreatesNoNewOne) {
  engine::Object* o = engine::Object::Create("net");
  o->AddComponent<rooms::NetworkViewComponent>()->SetViewID(3001);
  auto* b = o->AddComponent<LowRateBehaviour>();
  // With the manager destroyed first, leaving the table has to be skipped instead of bringing up a
  // fresh manager.
  engine::DestroyImmediate(&manager_->GetObject());
  b->SetEnabled(false);
  EXPECT_FALSE(NetworkLowRateSyncManager::hasInstance());
}

}  // namespace
}  // namespace orvane::network
