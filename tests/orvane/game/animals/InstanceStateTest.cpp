/*
 * Checks what passes between an animal's lasting record and its temporary instance when the two
 * are joined and parted. The fixture builds the instance by hand and fires the activator's events
 * itself, so no spawning or culling decides when that happens. On activation the level, health and
 * last damage time go from the record to the instance, with the health raised for the time away;
 * on deactivation or an explicit save they go back, but only if this participant runs the animal.
 * The controller's clock is a plain field, which makes elapsed time exact.
 */
#include <gtest/gtest.h>

#include "AnimalWorld.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/animals/GralNPCInstanceController.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/animals/NPCLevelManager.hpp"
#include "orvane/game/animals/NPCRPGStatsProvider.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"
#include "orvane/game/fighting/HealthRegenerationController.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::gralmok {
namespace {

// The room's clock, set by the test.
class ClockedInstanceController : public GralNPCInstanceController {
 public:
  double Now() const override { return now; }
  double now = 0.0;
};

// A networked record whose owner the test sets.
class OwnedRecord : public VirtualNPC {
 public:
  bool IsUnowned() const override { return unowned; }
  bool unowned = false;
};

// One hand-made animal instance with health, level, regeneration and a
// regeneration stat of 2 % a second, bound to its record through the
// activator's announcements.
class InstanceStateTest : public ::testing::Test, public testing::AnimalWorld {
 protected:
  // The AnimalWorld base is built first, so its world and room are already in place when these
  // objects are created.
  InstanceStateTest() {
    SpawnAreaCulling::Instance();
    activator_ = engine::Object::Create("Activator")->AddComponent<NPCInstanceActivator>();
    controller_ = engine::Object::Create("State")->AddComponent<ClockedInstanceController>();
    // Must be the same name as the stat added below, as this is how the controller finds the
    // regeneration rate.
    controller_->regenerationStatName = "HealthRegeneration";
    engine::Object* o = engine::Object::Create("Animal");
    view_ = o->AddComponent<rooms::NetworkViewComponent>();
    cache_ = o->AddComponent<common::NetworkCharacterCache>();
    health_ = o->AddComponent<common::HealthController>();
    // With a maximum of 1000, a current health of 300 reads as 30 percent in the checks.
    health_->SetMaxHealth(1000.0f);
    level_ = o->AddComponent<NPCLevelController>();
    regeneration_ = o->AddComponent<HealthRegenerationController>();
    o->AddComponent<NPCRPGStatsProvider>()->GetStats()->stats.emplace_back("HealthRegeneration", 2.0f);
    // The same roll the level test passes to NPCLevelManager, so the drawn level can be compared
    // with the one the instance gets.
    record_.LevelRoll = 0.5f;
    world_.Step(0.0f);
  }
  // The instance is set before the event fires, because the listeners reach the animal through the
  // record.
  void Bind() {
    record_.Instance = cache_;
    activator_->VNPCActivated.Invoke(&record_);
  }
  // The reverse order of Bind: the listeners still need the instance to read its state, so it is
  // cleared only after the event.
  void Unbind() {
    activator_->VNPCDeactivated.Invoke(&record_);
    record_.Instance = nullptr;
  }

  NPCInstanceActivator* activator_ = nullptr;
  ClockedInstanceController* controller_ = nullptr;
  rooms::NetworkViewComponent* view_ = nullptr;
  common::CharacterCache* cache_ = nullptr;
  common::HealthController* health_ = nullptr;
  NPCLevelController* level_ = nullptr;
  HealthRegenerationController* regeneration_ = nullptr;
  OwnedRecord record_;
};

TEST_F(InstanceStateTest, TheLevelIsCarriedWhileOwnedAndDrawnWithoutAnOwner) {
  const int drawn = NPCLevelManager::Instance()->GetLevel(0.5f);
  // If the drawn level happened to be 12, the cases could not tell a carried level from a drawn
  // one.
  ASSERT_NE(drawn, 12);
  struct Case {
    int level;
    bool unowned;
    int expected;
  };
  // A stored 12 is kept while the record has an owner and replaced by the drawn level once it has
  // none; -1 stands for no stored level and is drawn even with an owner.
  for (const Case& c : {Case{12, false, 12}, Case{12, true, drawn}, Case{-1, false, drawn}}) {
    record_.Level = c.level;
    record_.unowned = c.unowned;
    Bind();
    EXPECT_EQ(level_->Level(), c.expected) << c.level << (c.unowned ? " unowned" : " owned");
    Unbind();
    EXPECT_EQ(record_.Level, c.expected) << "the owner stores the level it ran";
  }
}

TEST_F(InstanceStateTest, AnAnimalRegainsWhatItWouldHaveRegeneratedWhileAway) {
  struct Case {
    float storedPercent;
    double backAt;
    float expectedPercent;
  };
  // The dead one last: nothing revives it.
  for (const Case& c : {Case{40.0f, 110.0, 60.0f}, Case{40.0f, 100.0, 40.0f}, Case{0.0f, 110.0, 0.0f}}) {
    record_.SetHealthPercent(c.storedPercent);
    record_.StateTime = 100.0;
    controller_->now = c.backAt;
    Bind();
    EXPECT_NEAR(health_->HealthPercentage(), c.expectedPercent, 0.01f)
        << c.storedPercent << " % at " << c.backAt;
    // Cleared by hand instead of through Unbind, so nothing is written back; the next case sets
    // the health and time afresh.
    record_.Instance = nullptr;
  }
}

TEST_F(InstanceStateTest, TheOwnerStoresTheLastDamageTimeAndAnotherPhoneStoresNothing) {
  record_.Level = 7;
  record_.LastDamageTime = 95.0;
  Bind();
  EXPECT_DOUBLE_EQ(regeneration_->LastDamageTime(), 95.0);
  health_->SetCurrentHealth(300.0f);
  regeneration_->SetLastDamageTime(104.0);
  controller_->now = 105.0;
  // An explicit save while the animal stays bound writes the same state as a deactivation would.
  controller_->SaveInstanceState(cache_);
  EXPECT_DOUBLE_EQ(record_.LastDamageTime, 104.0);
  EXPECT_NEAR(record_.HealthPercent(), 30.0f, 0.01f);
  EXPECT_DOUBLE_EQ(record_.StateTime, 105.0);

  // Every value is changed after the owner changes, so a save that ignored ownership would show in
  // at least one of the four checks.
  view_->SetOwner(5);  // another participant runs it from now on
  level_->SetNPCLevel(9);
  health_->SetCurrentHealth(100.0f);
  regeneration_->SetLastDamageTime(106.0);
  controller_->now = 107.0;
  Unbind();
  EXPECT_EQ(record_.Level, 7);
  EXPECT_DOUBLE_EQ(record_.LastDamageTime, 104.0);
  EXPECT_NEAR(record_.HealthPercent(), 30.0f, 0.01f);
  EXPECT_DOUBLE_EQ(record_.StateTime, 105.0);
}

}  // namespace
}  // namespace orvane::gralmok
