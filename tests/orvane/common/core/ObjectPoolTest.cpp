/*
 * Checks the three kinds of pool that PoolFactory hands out for a reusable component. The
 * multi-instance pool copies a template, parks returned copies under a container and hands them
 * out again in order; the single-instance pool gives out the template itself; the fake one makes a
 * copy per request and destroys it on return. An instance goes round from Get to Return and back
 * to Get, and the tests follow it by its pointer, active state, activation count and origin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Assert.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/core/PoolFactory.hpp"

namespace orvane::common {
namespace {

// Counts its activations and then passes the call on to Reusable, so the count is added to the
// base behaviour and doesn't replace it.
class Spark : public Reusable {
 public:
  int activations = 0;
  void Activate() override {
    ++activations;
    Reusable::Activate();
  }
};
ENGINE_COMPONENT(Spark);

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The world and its scope are members, so they are ready before this body runs and the template
  // is created inside that world. The template is switched off afterwards, so a copy that turns up
  // active was switched on by the pool.
  ObjectPoolTest() {
    engine::Object* t = engine::Object::Create("spark");
    template_ = t->AddComponent<Spark>();
    t->SetActive(false);
  }
  engine::World world_;
  engine::World::Scope scope_{world_};
  Spark* template_ = nullptr;
};

TEST_F(ObjectPoolTest, MultiInstanceReusesReturnedInstancesFirstInFirstOut) {
  auto pool = PoolFactory::GetPool<Spark>(PoolType::MultiInstance);
  Spark* a = pool->Get(template_);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, template_);
  EXPECT_EQ(a->origin.Get(), template_);
  EXPECT_TRUE(a->GetObject().ActiveSelf());
  EXPECT_EQ(a->activations, 1);
  Spark* b = pool->Get(template_);
  EXPECT_NE(a, b);

  // Taken while the instance is still in use, to be compared with the value after its return.
  const std::uint32_t handedOut = a->Generation();
  // b goes back before a, the reverse of the order they were made in. The queue is then b, a, and
  // the later Get calls can tell return order from creation order.
  pool->Return(b);
  pool->Return(a);
  EXPECT_NE(a->Generation(), handedOut) << "a handle from before the return must read as stale";
  // A second return is our own fault: caught where asserts are on, and
  // harmless (the instance is queued once) where they are not.
  if (ENGINE_ASSERTS_ON) {
    EXPECT_DEATH(pool->Return(a), "returned to its pool twice");
  } else {
    pool->Return(a);
  }
  // The free count and the container are reached through the concrete pool type. The cast is valid
  // only because this pool was requested as MultiInstance.
  auto* multi = static_cast<MultiInstancePool<Spark>*>(pool.get());
  EXPECT_EQ(multi->FreeCount(template_), 2u);
  EXPECT_FALSE(a->GetObject().ActiveSelf());
  EXPECT_EQ(a->GetTransform().Parent(), &multi->Container()->GetTransform());
  EXPECT_EQ(multi->Container()->Name(), "poolContainer_Spark");

  // Disabled while parked, so the next hand-out has to enable the component as well as activate
  // its object.
  a->SetEnabled(false);
  EXPECT_EQ(pool->Get(template_), b);  // returned first, handed out first
  Spark* again = pool->Get(template_);
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->Enabled());
  EXPECT_TRUE(again->GetObject().ActiveSelf());
  EXPECT_EQ(again->activations, 2);
  pool->Return(nullptr);
}

TEST_F(ObjectPoolTest, ReservedInstancesWaitParkedAndReservationsAddUp) {
  auto pool = PoolFactory::GetPool<Spark>(PoolType::MultiInstance);
  auto* multi = static_cast<MultiInstancePool<Spark>*>(pool.get());
  pool->Reserve(template_, 2);
  // Reserving creates instances ahead of use: two are free before the first Get.
  EXPECT_EQ(multi->FreeCount(template_), 2u);
  Spark* a = pool->Get(template_);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->origin.Get(), template_);
  EXPECT_TRUE(a->GetObject().ActiveSelf());
  // One more user: one more instance in all, counting the one in use.
  pool->Reserve(template_, 1);
  // Two instances existed, one in use and one free. The new reservation raises the total to 3, so
  // with one still in use 2 are free.
  EXPECT_EQ(multi->FreeCount(template_), 2u);
  pool->Get(template_);
  pool->Get(template_);
  EXPECT_EQ(multi->FreeCount(template_), 0u);
  EXPECT_EQ(multi->UsedCount(), 3u);
  // A null template is accepted and reserves nothing.
  pool->Reserve(nullptr, 1);
  EXPECT_EQ(multi->FreeCount(nullptr), 0u);
}

// Instances made while others wait parked, the queue wrapped round its
// ring, take it past its room: the waiting ones still come out first, in the
// order they were returned, and the new ones after them.
TEST_F(ObjectPoolTest, TheQueueKeepsItsOrderWhenItGrowsWhileWrapped) {
  auto pool = PoolFactory::GetPool<Spark>(PoolType::MultiInstance);
  auto* multi = static_cast<MultiInstancePool<Spark>*>(pool.get());
  std::vector<Spark*> first;
  for (int i = 0; i < 6; ++i) first.push_back(pool->Get(template_));
  for (Spark* s : first) pool->Return(s);
  // Takes five of the six back out, so only first[5] still waits when first[0] is returned behind
  // it.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pool->Get(template_), first[static_cast<std::size_t>(i)]);
  pool->Return(first[0]);  // behind first[5], at the ring's far end
  pool->Reserve(template_, 20);
  // Six instances exist, four in use and two waiting. Reserving 20 brings the total to 20, so 14
  // are made and 2 + 14 = 16 are free.
  EXPECT_EQ(multi->FreeCount(template_), 16u);
  EXPECT_EQ(pool->Get(template_), first[5]);
  EXPECT_EQ(pool->Get(template_), first[0]);
  std::vector<Spark*> made;
  // The two old instances have just been taken, so these 14 calls must yield exactly the new ones.
  // With the 4 already in use that makes 4 + 2 + 14 = 20 used at the end.
  for (int i = 0; i < 14; ++i) made.push_back(pool->Get(template_));
  for (Spark* s : made) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::count(first.begin(), first.end(), s), 0) << "an instance handed out twice";
  }
  EXPECT_EQ(multi->FreeCount(template_), 0u);
  EXPECT_EQ(multi->UsedCount(), 20u);
}

// A parked instance destroyed with its scene is never handed out again.
TEST_F(ObjectPoolTest, DestroyedFreeInstancesAreSkipped) {
  auto pool = PoolFactory::GetPool<Spark>(PoolType::MultiInstance);
  Spark* a = pool->Get(template_);
  pool->Return(a);
  engine::DestroyImmediate(&a->GetObject());
  Spark* fresh = pool->Get(template_);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->origin.Get(), template_);
  // A single activation marks a new copy, since a reused one would be at 2. Comparing the pointer
  // with a would prove little, because a freed address can be used again.
  EXPECT_EQ(fresh->activations, 1);
}

TEST_F(ObjectPoolTest, ReleasedPoolIsReplacedWithANewContainer) {
  auto first = PoolFactory::GetPool<Spark>(PoolType::MultiInstance);
  engine::Object* firstContainer = static_cast<MultiInstancePool<Spark>*>(first.get())->Container();
  EXPECT_EQ(PoolFactory::GetPool<Spark>(PoolType::MultiInstance), first);
  PoolFactory::ReleasePool(first);
  auto second = PoolFactory::GetPool<Spark>(PoolType::MultiInstance);
  // The variable first still holds the old pool, so its address can't have been reused and the
  // comparison is reliable.
  EXPECT_NE(second, first);
  EXPECT_NE(static_cast<MultiInstancePool<Spark>*>(second.get())->Container(), firstContainer);
  // Releasing the old pool again must not drop the one now shared.
  PoolFactory::ReleasePool(first);
  EXPECT_EQ(PoolFactory::GetPool<Spark>(PoolType::MultiInstance), second);
}

TEST_F(ObjectPoolTest, SingleInstanceHandsOutTheTemplateItself) {
  auto pool = PoolFactory::GetPool<Spark>(PoolType::SingleInstance);
  EXPECT_EQ(pool->Get(template_), template_);
  EXPECT_EQ(pool->Get(template_), template_);
  // The template is handed out as it is, without an Activate call, and returning it below must not
  // destroy it.
  EXPECT_EQ(template_->activations, 0);
  EXPECT_EQ(pool->Get(nullptr), nullptr);
  pool->Return(template_);
  EXPECT_TRUE(template_->GetObject().IsPendingDestroy() == false);
}

TEST_F(ObjectPoolTest, FakePoolCopiesEveryTimeAndDestroysOnReturn) {
  auto pool = PoolFactory::GetPool<Spark>(PoolType::Fake);
  Spark* a = pool->Get(template_);
  Spark* b = pool->Get(template_);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  // Copies from the fake pool carry no origin and are not activated, unlike those of the
  // multi-instance pool.
  EXPECT_EQ(a->origin.Get(), nullptr);
  EXPECT_EQ(a->activations, 0);
  // The raw pointer can't be used once the copy is destroyed. The Ref can, and it reads as null
  // after the step.
  engine::Ref<Spark> ra = a;
  pool->Return(a);
  world_.Step(0.02f);
  EXPECT_EQ(ra.Get(), nullptr);
}

TEST_F(ObjectPoolTest, UnknownPoolTypeGivesNoPool) {
  // 7 matches no kind of pool, and the factory answers with null instead of falling back to one of
  // them.
  EXPECT_EQ(PoolFactory::GetPool<Spark>(static_cast<PoolType>(7)), nullptr);
}

}  // namespace
}  // namespace orvane::common
