/*
 * Checks how ParticleManager places, stops and reuses copies of an effect. PlayParticles takes a
 * template, gets a copy from the pool kind now set and starts it at a target or a point;
 * StopParticles clears the copy and hands it back to the pool it came from. The quality variant is
 * fixed when a copy is built, so a reused copy can differ from the current level. The tests share
 * one template and one target.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/core/MultiInstancePool.hpp"
#include "orvane/common/core/PoolFactory.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"
#include "tests/orvane/quality/QualityFixture.hpp"

namespace orvane::quality {
namespace {

class ParticlesTest : public testing::QualityFixture {
 protected:
  ParticlesTest() {
    // Levels 3 and 1 are the pair the tests switch between; starting on 3 makes the first copies
    // high.
    Level(3).ParticleQuality.ParticleQuality = ParticleQualityType::High;
    Level(1).ParticleQuality.ParticleQuality = ParticleQualityType::Low;
    SetLevel(3);
    manager_ = ParticleManager::Instance();
    // The shipped frost burst: its high variant lasts as long as its low one,
    // so the variants are told apart by their emission rate.
    burst_ = manager_->GetTemplate("Particles/FrostBurst");
    target_ = engine::Object::Create("target");
    // Neither position nor turn is neutral, so a copy left at the origin or unturned cannot pass
    // for a placed one.
    target_->GetTransform().SetPosition({3.0f, 1.0f, -2.0f});
    target_->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  }
  // A copy without a particle system counts as not high.
  static bool High(const ParticleReusable* p) { return p->System() && p->System()->rateOverTime > 10.0f; }

  ParticleManager* manager_ = nullptr;
  ParticleReusable* burst_ = nullptr;
  engine::Object* target_ = nullptr;
};

TEST_F(ParticlesTest, TheThreePlacementsAndAScaleOfTwo) {
  ASSERT_NE(burst_, nullptr);
  engine::Transform& target = target_->GetTransform();
  // The two flags select the placement. False, false leaves the copy without a parent, at the
  // target's position and rotation; true, true makes it a child with no turn of its own; true,
  // false makes it a child that keeps the template's local turn.
  ParticleReusable* fixed = manager_->PlayParticles(burst_, &target, 2.0f, false, false);
  ParticleReusable* upright = manager_->PlayParticles(burst_, &target, 2.0f, true, true);
  // Turned after the first two copies are placed, so that the third has a turn that differs from
  // both the identity and the target's.
  burst_->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  ParticleReusable* turned = manager_->PlayParticles(burst_, &target, 2.0f, true, false);
  ParticleReusable* atPoint =
      manager_->PlayParticles(burst_, {1.0f, 2.0f, 3.0f}, {0.0f, 45.0f, 0.0f}, nullptr, 2.0f);
  for (ParticleReusable* p : {fixed, upright, turned, atPoint}) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_TRUE(p->System()->IsPlaying());
  }
  EXPECT_EQ(fixed->GetTransform().Parent(), nullptr);
  EXPECT_NEAR(glm::length(fixed->GetTransform().Position() - target.Position()), 0.0f, 1e-4f);
  // A quaternion and its negative are the same rotation, so equal rotations give a dot product of
  // 1 or -1; hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(fixed->GetTransform().Rotation(), target.Rotation())), 1.0f, 1e-4f);
  EXPECT_EQ(upright->GetTransform().Parent(), &target);
  EXPECT_NEAR(std::abs(glm::dot(upright->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f,
              1e-4f);
  EXPECT_NEAR(
      std::abs(glm::dot(turned->GetTransform().LocalRotation(), burst_->GetTransform().LocalRotation())),
      1.0f, 1e-4f)
      << "the template's turn relative to the target, not the target's";
  EXPECT_EQ(atPoint->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));

  target.SetPosition({10.0f, 0.0f, 0.0f});
  EXPECT_NEAR(glm::length(fixed->GetTransform().Position() - glm::vec3(3.0f, 1.0f, -2.0f)), 0.0f, 1e-4f)
      << "not following: it stays where it started";
  // Without a target there is no place to play at, so the result is null and callers have to allow
  // for it.
  EXPECT_EQ(manager_->PlayParticles(burst_, nullptr, 1.0f, true, true), nullptr);
}

TEST_F(ParticlesTest, StoppingClearsAndParksAndPlayingAgainReusesTheCopy) {
  ParticleReusable* first = manager_->PlayParticles(burst_, &target_->GetTransform(), 1.0f, true, true);
  // Time for some particles to be emitted; otherwise the count of 0 after stopping would prove
  // nothing.
  Steps(0.3f);
  ASSERT_GT(first->System()->ParticleCount(), 0);
  manager_->StopParticles(first);
  EXPECT_EQ(first->System()->ParticleCount(), 0) << "cleared at once";
  EXPECT_FALSE(first->GetObject().ActiveSelf());
  EXPECT_EQ(manager_->PlayParticles(burst_, &target_->GetTransform(), 1.0f, true, true), first);
  // Stopping null is allowed and does nothing, so a caller may pass on a null result from
  // PlayParticles.
  manager_->StopParticles(nullptr);
}

TEST_F(ParticlesTest, ACopyKeepsTheVariantItWasMadeWithAcrossALevelChange) {
  ParticleReusable* high = manager_->PlayParticles(burst_, &target_->GetTransform(), 1.0f, true, true);
  ASSERT_TRUE(High(high));
  manager_->StopParticles(high);
  SetLevel(1);
  // One copy is parked at this point. The first call takes it, still high from level 3; the second
  // finds the pool empty and builds a new one at level 1.
  ParticleReusable* again = manager_->PlayParticles(burst_, &target_->GetTransform(), 1.0f, true, true);
  ParticleReusable* fresh = manager_->PlayParticles(burst_, &target_->GetTransform(), 1.0f, true, true);
  EXPECT_EQ(again, high);
  EXPECT_TRUE(High(again)) << "already pooled: still high";
  EXPECT_FALSE(High(fresh)) << "made after the change: low";
}

TEST_F(ParticlesTest, EffectsPlayingWhenThePoolKindChangesGoBackToThePoolThatHandedThemOut) {
  ParticleReusable* pooled = manager_->PlayParticles(burst_, &target_->GetTransform(), 1.0f, true, true);
  // Changes the pool kind while the first copy is still playing, so each copy now belongs to a
  // different pool.
  manager_->PoolType(common::PoolType::Fake);
  ParticleReusable* throwaway = manager_->PlayParticles(burst_, &target_->GetTransform(), 1.0f, true, true);
  ASSERT_NE(throwaway, pooled);
  manager_->StopParticles(pooled);
  manager_->StopParticles(throwaway);
  world_.Step(0.0f);
  auto multi = common::PoolFactory::GetPool<ParticleReusable>(common::PoolType::MultiInstance);
  // Exactly one is expected: 0 would mean that the first copy went to the new pool, 2 that the
  // throwaway ended up in this one. The cast relies on the kind asked for in the line above.
  EXPECT_EQ(static_cast<common::MultiInstancePool<ParticleReusable>*>(multi.get())->FreeCount(burst_), 1u);
  // A parked copy hangs below the pool's container and no longer below the target it played on.
  EXPECT_EQ(
      pooled->GetTransform().Parent(),
      &static_cast<common::MultiInstancePool<ParticleReusable>*>(multi.get())->Container()->GetTransform());
}

TEST_F(ParticlesTest, AMeshEffectLastsOneSecondAndAVariantWithoutSystemIsReported) {
  auto mesh = std::make_shared<engine::Template>();
  engine::TemplateNode& root = mesh->Root();
  root.name = "MeshEffect";
  // The component is described as template data, with its fields as JSON, so Instantiate builds it
  // the way it builds an authored one.
  root.components.push_back({"MeshParticleReusable", "", true,
                             nlohmann::json{{"lowQualityParticles", "ParticleVariants/FrostBurstLow"},
                                            {"highQualityParticles", "ParticleVariants/FrostBurstHigh"}}});
  engine::Object* built = engine::Instantiate(*mesh);
  auto* meshEffect = built->GetComponent<MeshParticleReusable>();
  ASSERT_NE(meshEffect, nullptr);
  // With no particle system to take a length from, the duration is a fixed second.
  EXPECT_FLOAT_EQ(meshEffect->Duration(), 1.0f);
  EXPECT_EQ(meshEffect->System(), nullptr);
  // One child, not two: only the variant of the current quality is built.
  EXPECT_EQ(built->GetTransform().ChildCount(), 1u) << "the variant is still built";
}

}  // namespace
}  // namespace orvane::quality
