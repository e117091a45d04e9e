/*
 * Checks when health comes back after damage, and how much. The fixture holds one offline
 * character, and the tests step its world in 0.05 s frames to just before and just after a tick is
 * due. Damage restarts a ten second pause, which goes on running while the controller is disabled.
 * A level-up heals outside that rhythm, through a callback followed only while the controller is
 * enabled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/fighting/HealthRegenerationController.hpp"
#include "orvane/game/fighting/IMainPlayerProgress.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::gralmok {
namespace {

// A character of 100 health regenerating 10 % a second (4 a tick), offline,
// so its clock is game time.
class RegenerationTest : public ::testing::Test {
 protected:
  RegenerationTest() : scope_(world_) {
    engine::Object* o = engine::Object::Create("c");
    view_ = o->AddComponent<rooms::NetworkViewComponent>();
    o->AddComponent<common::NetworkCharacterCache>();
    health_ = o->AddComponent<common::HealthController>();
    regen_ = o->AddComponent<HealthRegenerationController>();
    regen_->regeneration = 10;
  }
  double Now() const { return world_.GetTime().time; }
  // The small margin keeps rounding in the summed frame times from adding a step. A time already
  // past takes no step at all.
  void AdvanceTo(double t) {
    while (Now() < t - 1e-6) world_.Step(0.05f);
  }

  engine::World world_;
  engine::World::Scope scope_;
  rooms::NetworkViewComponent* view_ = nullptr;
  common::HealthController* health_ = nullptr;
  HealthRegenerationController* regen_ = nullptr;
};

TEST_F(RegenerationTest, FirstTickTenSecondsAfterTheLastDamageThenEveryPeriod) {
  struct Case {
    const char* name;
    std::vector<double> damageAt;
    double firstTick;
  };
  // In the second case the hit at 105 moves the first tick from 110 to 115.
  for (const Case& c :
       {Case{"one hit at 100", {100}, 110}, Case{"a second hit at 105 restarts", {100, 105}, 115}}) {
    SCOPED_TRACE(c.name);
    const double base = Now();
    for (double t : c.damageAt) {
      AdvanceTo(base + t);
      health_->Damage(10);
    }
    const float damaged = health_->CurrentHealth();
    AdvanceTo(base + c.firstTick - 0.1);
    EXPECT_FLOAT_EQ(health_->CurrentHealth(), damaged);
    AdvanceTo(base + c.firstTick + 0.05);
    EXPECT_FLOAT_EQ(health_->CurrentHealth(), damaged + 4) << "the first tick is the fixed 0.4 s worth";
    // The second tick comes 0.4 s after the first, so two ticks of 4 are in by now.
    AdvanceTo(base + c.firstTick + 0.45);
    EXPECT_NEAR(health_->CurrentHealth(), damaged + 8, 0.6f);
    health_->Restore();
    AdvanceTo(Now() + 30);
  }
}

TEST_F(RegenerationTest, EnablingWaitsOnlyWhatIsLeftOfThePause) {
  struct Case {
    double sinceDamage;
    double wait;
  };
  // Four seconds after the damage, 6 of the 10 are left. After twenty none are, so the tick comes
  // right after enabling.
  for (const Case& c : {Case{4, 6}, Case{20, 0}}) {
    SCOPED_TRACE(c.sinceDamage);
    AdvanceTo(Now() + 1);
    health_->Damage(10);
    regen_->SetEnabled(false);
    const double damagedAt = Now();
    AdvanceTo(damagedAt + c.sinceDamage);
    const float before = health_->CurrentHealth();
    regen_->SetEnabled(true);
    AdvanceTo(Now() + c.wait - 0.1);
    EXPECT_FLOAT_EQ(health_->CurrentHealth(), before);
    // This ends about 0.1 s or 0.2 s after the tick is due, short of the 0.4 s period, so exactly
    // one tick of 4 is seen.
    AdvanceTo(Now() + 0.2);
    EXPECT_FLOAT_EQ(health_->CurrentHealth(), before + 4);
    health_->Restore();
  }
}

TEST_F(RegenerationTest, NotOwnedOrDeadRestoresNothing) {
  view_->SetOwner(2);
  health_->Damage(50);
  // Twice the pause, so a tick would have shown if another owner's character regenerated.
  AdvanceTo(Now() + 20);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 50);
  // Ownership is back, so only death can hold the regeneration off now.
  view_->SetOwner(0);
  health_->Damage(50);
  AdvanceTo(Now() + 20);
  EXPECT_FALSE(health_->IsAlive());
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 0);
}

// Stands in for the local player's progression.
class Progress : public IMainPlayerProgress {
 public:
  engine::Callbacks<int>& OnLevelChange() override { return levels; }
  engine::Callbacks<int> levels;
};

TEST_F(RegenerationTest, ALevelUpHealsTheLivingLocalPlayerAtOnceAndRevivesNobody) {
  Progress progress;
  IMainPlayerProgress::Install(&progress);
  // Switched off and on after Install, so that enabling runs with the progress in place.
  regen_->SetEnabled(false);
  regen_->SetEnabled(true);
  health_->Damage(60);
  progress.levels.Invoke(2);
  // No frame has run since the damage, so the rise from 40 to 100 comes from the callback alone.
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 100);
  health_->Damage(100);
  progress.levels.Invoke(3);
  EXPECT_FALSE(health_->IsAlive());
  regen_->SetEnabled(false);
  EXPECT_TRUE(progress.levels.Empty()) << "a disabled character no longer follows";
  // The progress lives on this test's stack, so the installed pointer must not outlast it.
  IMainPlayerProgress::Install(nullptr);
}

}  // namespace
}  // namespace orvane::gralmok
