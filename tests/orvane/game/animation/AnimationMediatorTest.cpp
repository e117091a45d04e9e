/*
 * Checks how game events reach a character's animator through the mediator: death, damage, skills,
 * teleports and portals. Make builds a character whose animator has only parameters and one state,
 * so the tests read the outcome from its flags and triggers. IntoIdle brings it into a special
 * idle and clears the End trigger, after which a set End means that an event interrupted the idle.
 * The world's teleport and portal controllers are optional and are created only by the tests that
 * need them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animation/CharacterAnimationMediator.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/TeleportController.hpp"

namespace orvane::gralmok {
namespace {

class MediatorTest : public ::testing::Test {
 protected:
  MediatorTest() : scope_(world_) {}
  // A standing character in a special idle that only ends when interrupted.
  void Make(bool alive = true) {
    root_ = engine::Object::Create("Hero");
    // Kept inactive while it is put together, so the mediator first becomes enabled with health,
    // skills, animator and controller all present.
    root_->SetActive(false);
    root_->AddComponent<common::CharacterCache>();
    health_ = root_->AddComponent<common::HealthController>();
    skills_ = root_->AddComponent<SkillController>();
    if (!alive) health_->currentHealth = 0.0f;
    animator_ = root_->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // One state and no transitions, so no transition uses up a trigger and the tests can still
    // read it after several steps.
    EXPECT_TRUE(engine::ReadValue(nlohmann::json::parse(R"({"parameters": [
        {"name": "IsAlive", "type": "Bool"}, {"name": "ForceDeath", "type": "Trigger"},
        {"name": "Start", "type": "Trigger"}, {"name": "End", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Idle"}]}]})"),
                                  *controller)
                    .Ok());
    animator_->SetController(controller);
    animation_ = root_->AddComponent<common::CharacterAnimationController>();
    animation_->specialIdleAnimations = {{"Start", "End", 1000.0f}};
    mediator_ = root_->AddComponent<CharacterAnimationMediator>();
    root_->SetActive(true);
  }
  // Stands until the idle plays, then clears the record of its end.
  void IntoIdle() {
    for (int i = 0; i < 3 && !animator_->IsTriggerSet("Start"); ++i) world_.Step(0.1f);
    ASSERT_TRUE(animator_->IsTriggerSet("Start"));
    for (int i = 0; i < 3; ++i) world_.Step(0.1f);
    animator_->ResetTrigger("End");
  }
  bool Interrupted() const { return animator_->IsTriggerSet("End"); }

  engine::World world_;
  engine::World::Scope scope_;
  engine::Object* root_ = nullptr;
  common::HealthController* health_ = nullptr;
  SkillController* skills_ = nullptr;
  engine::Animator* animator_ = nullptr;
  common::CharacterAnimationController* animation_ = nullptr;
  CharacterAnimationMediator* mediator_ = nullptr;
};

TEST_F(MediatorTest, ADeadCharacterShowsItsDeadPoseWithoutDying) {
  Make(true);
  EXPECT_TRUE(animator_->GetBool("IsAlive"));
  EXPECT_FALSE(animator_->IsTriggerSet("ForceDeath"));

  // Far more than the health, so this is a death and not just a hit.
  health_->Damage(1000.0f);
  EXPECT_FALSE(animator_->GetBool("IsAlive")) << "dying plays the death";
  mediator_->SetEnabled(false);
  // Set while the mediator is off, as a leftover that enabling it again has to clear.
  animator_->SetTrigger("Start");
  mediator_->SetEnabled(true);
  EXPECT_FALSE(animator_->GetBool("IsAlive"));
  EXPECT_FALSE(animator_->IsTriggerSet("Start")) << "triggers are reset before the dead pose";
  // Has to be set after the reset of the triggers, or the reset would remove it as well.
  EXPECT_TRUE(animator_->IsTriggerSet("ForceDeath"));

  health_->Restore();
  EXPECT_TRUE(animator_->GetBool("IsAlive"));
}

TEST_F(MediatorTest, DamageEndsAnIdleAndHealingDoesNot) {
  Make();
  // Taken before IntoIdle, since damage interrupts and its End trigger would otherwise be mistaken
  // for one caused by the healing.
  health_->Damage(30.0f);  // below full, so healing can raise it
  IntoIdle();
  health_->Restore(10.0f);
  EXPECT_FALSE(Interrupted());
  health_->Damage(5.0f);
  EXPECT_TRUE(Interrupted());
}

TEST_F(MediatorTest, OnlyThisCharactersTeleportOrPortalInterruptsIt) {
  // Both are created before Make, so the mediator finds them when it is enabled; it does not
  // create them itself.
  auto* teleports = TeleportController::Instance();
  auto* portals = TeamPortalController::Instance();
  Make();
  IntoIdle();
  engine::Object* other = engine::Object::Create("Other");
  auto* otherCache = other->AddComponent<common::CharacterCache>();
  // The teleport names its character by object and the portal by CharacterCache, so the mediator
  // has to compare each in its own way.
  teleports->TeleportStarted.Invoke(TeleportDestinationType::Den, other);
  portals->PortalOpeningStarted.Invoke(otherCache);
  EXPECT_FALSE(Interrupted());
  teleports->TeleportStarted.Invoke(TeleportDestinationType::Alpha, root_);
  EXPECT_TRUE(Interrupted());

  // Entered again before each further event, because the End trigger of the last interruption
  // would let the next check pass by itself.
  IntoIdle();
  portals->PortalOpeningStarted.Invoke(root_->GetComponent<common::CharacterCache>());
  EXPECT_TRUE(Interrupted());
  IntoIdle();
  skills_->SkillActivated.Invoke(skills_, nullptr, 0);
  EXPECT_TRUE(Interrupted());
}

TEST_F(MediatorTest, ReEnablingRegistersOnce) {
  auto* teleports = TeleportController::Instance();
  Make();
  // Each cycle has to remove exactly what it adds; a missed removal would leave up to four
  // listeners, and one event would be handled several times.
  for (int i = 0; i < 3; ++i) {
    mediator_->SetEnabled(false);
    mediator_->SetEnabled(true);
  }
  EXPECT_EQ(teleports->TeleportStarted.Count(), 1u);
  EXPECT_EQ(health_->Died.Count(), 1u);
  EXPECT_EQ(skills_->SkillActivated.Count(), 1u);
  // Disabling has to leave no listener behind on the teleport controller, which does not belong to
  // this character.
  mediator_->SetEnabled(false);
  EXPECT_EQ(teleports->TeleportStarted.Count(), 0u);
}

TEST_F(MediatorTest, WithoutTheWorldSingletonsHealthStillReaches) {
  Make();
  // Checked after Make: enabling the mediator must not bring either controller into being, so
  // nothing in this test may ask for Instance().
  EXPECT_FALSE(TeleportController::hasInstance());
  EXPECT_FALSE(TeamPortalController::hasInstance());
  health_->Damage(1000.0f);
  EXPECT_FALSE(animator_->GetBool("IsAlive"));
}

}  // namespace
}  // namespace orvane::gralmok
