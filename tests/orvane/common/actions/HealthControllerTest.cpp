/*
 * Drives a HealthController through damage, healing, rescaling and creation, and checks the health
 * it ends with and, where order matters, the sequence of its notifications. The fixture subscribes
 * to four events and turns them into short strings in one shared log, so a single vector
 * comparison covers what was raised, with which numbers and in which order. A scenario sets its
 * starting state, empties the log, acts and compares. Zero health and a zero maximum get scenarios
 * of their own, because death, revival and the health ratio hinge on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"

namespace orvane::common {
namespace {

// A health controller whose every notification is written down in order.
class HealthTest : public ::testing::Test {
 protected:
  // The body runs after the members below are initialised, so Start can already use the world
  // scope and the log.
  HealthTest() : scope_(world_) { Start(100, 100); }
  // A new controller at that health, alive unless at 0.
  void Start(float max, float current) {
    health_ = engine::Object::Create("c")->AddComponent<HealthController>();
    // The casts drop fractions, so scenarios compared through the log keep to whole numbers.
    health_->HealthChanged.Add([this](HealthController*, float a, float b) {
      log_.push_back("changed " + std::to_string(static_cast<int>(a)) + "->" +
                     std::to_string(static_cast<int>(b)));
    });
    health_->MaxHealthChanged.Add(
        [this](float m) { log_.push_back("max " + std::to_string(static_cast<int>(m))); });
    health_->Died.Add([this](HealthController*) { log_.push_back("died"); });
    health_->Revived.Add([this](HealthController*) { log_.push_back("revived"); });
    health_->maxHealth = max;
    health_->currentHealth = current;
    // Cleared last, so that nothing raised while setting up counts as part of the scenario.
    log_.clear();
  }

  // Must stay above scope_, which is built from it: members are initialised in declaration order
  // and destroyed in reverse.
  engine::World world_;
  engine::World::Scope scope_;
  HealthController* health_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(HealthTest, EveryOperationClampsAnnouncesAndDiesOrRevivesOnce) {
  struct Case {
    const char* name;
    float max, current;
    std::function<void(HealthController&)> act;
    float expected;
    std::vector<std::string> log;
  };
  // DamagePercentage takes percent of the maximum: 10 of 200 is 20, leaving 180.
  // DamageRemainingPercentage takes a fraction of the current health: 0.5 of 80 leaves 40.
  // SetMaxHealth keeps the ratio: 50 of 100 is a half, so a maximum of 200 gives 100 and one of 40
  // gives 20.
  const std::vector<Case> cases = {
      {"same value raises nothing", 100, 100, [](HealthController& h) { h.SetCurrentHealth(150); }, 100, {}},
      {"overkill stores 0 and dies once",
       100,
       30,
       [](HealthController& h) { h.Damage(40); },
       0,
       {"changed 30->0", "died"}},
      {"damage on the dead changes nothing", 100, 0, [](HealthController& h) { h.Damage(10); }, 0, {}},
      {"negative damage heals", 100, 50, [](HealthController& h) { h.Damage(-10); }, 60, {"changed 50->60"}},
      {"percentage of the maximum",
       200,
       200,
       [](HealthController& h) { h.DamagePercentage(10); },
       180,
       {"changed 200->180"}},
      {"fraction of what is left",
       100,
       80,
       [](HealthController& h) { h.DamageRemainingPercentage(0.5f); },
       40,
       {"changed 80->40"}},
      {"rescale up keeps the ratio, change first",
       100,
       50,
       [](HealthController& h) { h.SetMaxHealth(200); },
       100,
       {"changed 50->100", "max 200"}},
      {"rescale down",
       100,
       50,
       [](HealthController& h) { h.SetMaxHealth(40); },
       20,
       {"changed 50->20", "max 40"}},
      {"NaN is refused",
       100,
       50,
       [](HealthController& h) { h.SetCurrentHealth(std::numeric_limits<float>::quiet_NaN()); },
       50,
       {}},
      {"NaN damage is refused", 100, 50, [](HealthController& h) { h.Damage(std::nanf("")); }, 50, {}},
      {"NaN maximum is refused",
       100,
       50,
       [](HealthController& h) { h.SetMaxHealth(std::numeric_limits<float>::quiet_NaN()); },
       50,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.max, c.current);
    if (c.current <= 0) {  // dead before the operation
      // The controller is brought down by a real hit, 1 to 0, so it goes through its own dying;
      // the entries of that hit are then dropped.
      health_->currentHealth = 1;
      health_->Damage(1);
      log_.clear();
    }
    c.act(*health_);
    EXPECT_FLOAT_EQ(health_->CurrentHealth(), c.expected);
    EXPECT_EQ(log_, c.log);
  }
}

TEST_F(HealthTest, RestoresOnTheDeadOnlyRevivingOnes) {
  Start(200, 10);
  health_->Damage(10);
  ASSERT_FALSE(health_->IsAlive());
  // Neither plain restore may lift the dead, and reviving with 0 percent leaves them at 0, hence
  // still dead.
  health_->Restore(50);
  health_->RestorePercentage(50);
  health_->RestorePrecentageAndRevive(0);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 0);
  health_->SetMaxHealth(400);  // the rescale keeps the dead at 0
  // Back to 200, so that the 25 percent below comes to 50.
  health_->SetMaxHealth(200);
  EXPECT_FALSE(health_->IsAlive());
  log_.clear();
  health_->RestorePrecentageAndRevive(25);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 50);
  EXPECT_EQ(log_, (std::vector<std::string>{"changed 0->50", "revived"}));
  health_->Damage(100);
  log_.clear();
  // Without an amount, Restore fills to the maximum and revives, unlike Restore(50) above.
  health_->Restore();
  EXPECT_EQ(log_, (std::vector<std::string>{"changed 0->200", "revived"}));
}

TEST_F(HealthTest, ProtectedCharacterIsStillHealed) {
  Start(100, 50);
  health_->canTakeDamage = false;
  health_->Damage(10);
  health_->DamagePercentage(10);
  health_->DamageRemainingPercentage(0.5f);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 50);
  health_->Restore(20);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 70);
}

TEST_F(HealthTest, AListenerHealingDuringTheChangePreventsTheDeath) {
  Start(100, 10);
  // Damage(20) takes 10 to 0 and announces it; this listener then sets 5 from inside that
  // announcement. Death therefore has to be decided on the health left after the listeners have
  // run, not on the 0 they were told.
  health_->HealthChanged.Add([](HealthController* h, float, float now) {
    if (now <= 0) h->SetCurrentHealth(5);
  });
  health_->Damage(20);
  EXPECT_TRUE(health_->IsAlive());
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 5);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "died"), 0);
}

TEST_F(HealthTest, AZeroMaximumNeverDividesByZero) {
  Start(100, 50);
  health_->SetMaxHealth(0);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 0);
  EXPECT_FLOAT_EQ(health_->HealthPercentage(), 0);
  EXPECT_FALSE(health_->IsAlive());
  // The old maximum is 0 here, so the ratio to keep would be 0/0, which is NaN; the health has to
  // stay at 0 instead.
  health_->SetMaxHealth(100);
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 0);
  EXPECT_FALSE(std::isnan(health_->HealthPercentage()));
}

TEST_F(HealthTest, CreationStartsAtFullHealth) {
  auto* o = engine::Object::Create("tmpl");
  // Switched off before the component is added, so the fields can be written before creation
  // finishes at SetActive(true). The 3 is then replaced by the maximum of 60.
  o->SetActive(false);
  auto* h = o->AddComponent<HealthController>();
  h->maxHealth = 60;
  h->currentHealth = 3;
  o->SetActive(true);
  EXPECT_FLOAT_EQ(h->CurrentHealth(), 60);
}

}  // namespace
}  // namespace orvane::common
