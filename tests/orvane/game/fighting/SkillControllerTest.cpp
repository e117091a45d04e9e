/*
 * Tests fighters' skills in an engine world stepped by hand, 0.02 s a frame, so casting times,
 * cooldowns and queue timeouts pass in simulated time. A helper builds a fighter from skill
 * template paths; a test then presses slots through the controller or calls a slot's skill
 * directly, and reads back events, pool counts or captured log lines. Slots are filled before a
 * fighter is switched on, and what is reserved for a new skill appears when its frame ends, so the
 * place of each stepped frame matters.
 */
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"
#include "orvane/common/core/MultiInstancePool.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/ISkillsData.hpp"
#include "orvane/game/fighting/SkillContexts.hpp"
#include "orvane/game/fighting/SkillReservations.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {
namespace {

using common::CharacterCache;

// Serves both as the character data given to the initializer and as the source of its skills.
// Assigning to the list announces nothing; Change() has to follow to raise the event.
class AnimalData : public common::SpecificCharacterData, public ISkillsData {
 public:
  std::vector<engine::AssetRef<engine::Template>> Skills() const override { return skills; }
  void Change() { OnCharacterDataChange.Invoke(); }
  std::vector<engine::AssetRef<engine::Template>> skills;
};

class SkillControllerTest : public ::testing::Test {
 protected:
  SkillControllerTest() : scope_(world_) {
    EnsureFightingComponents();
    Frames(10);  // target checks run from the first tenth of a second on
  }
  void Frame() { world_.Step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A player-like fighter with the given skills, facing +z.
  GralSkillController* Fighter(std::vector<std::string> skills, glm::vec3 at = {}, float radius = 0.5f) {
    engine::Object* o = engine::Object::Create("Fighter");
    // The object stays inactive while its parts are added, so that slots, radius and queue timeout
    // are already set when SetActive(true) starts it.
    o->SetActive(false);
    o->GetTransform().SetPosition(at);
    o->AddComponent<CharacterCache>();
    o->AddComponent<common::HealthController>();
    o->AddComponent<engine::CapsuleCollider>()->SetRadius(radius);
    o->AddComponent<TargetController>()->checkEnabled = false;
    auto* c = o->AddComponent<GralSkillController>();
    for (auto& s : skills) c->activeSkills.emplace_back(s);
    c->queuedSkillTimeout = 1.0f;
    o->SetActive(true);
    return c;
  }
  CharacterCache* CacheOf(engine::Component* c) { return c->GetComponent<CharacterCache>(); }

  // The scope refers to the world, so the world is declared first: it is built before the scope
  // and destroyed after it.
  engine::World world_;
  engine::World::Scope scope_;
};

// The middle entry yields no skill but keeps its place, so there are three slots and the healing
// skill sits at index 2, not 1.
TEST_F(SkillControllerTest, SlotsGetInstancesUnderTheCharacterWithTheirCooldowns) {
  GralSkillController* c = Fighter({"Skills/BasicAttack", "", "Skills/Heal"});
  ASSERT_EQ(c->SlotCount(), 3);
  ASSERT_NE(c->SkillAt(0), nullptr);
  EXPECT_EQ(c->SkillAt(1), nullptr);
  EXPECT_EQ(c->SkillAt(0)->GetTransform().Parent(), &c->GetTransform());
  EXPECT_FLOAT_EQ(c->GetSkillCooldown(2), 8.0f);
  EXPECT_FLOAT_EQ(c->GetSkillCooldown(1), std::numeric_limits<float>::max());
  EXPECT_FLOAT_EQ(c->GetSkillCooldown(3), SkillController::kNoSlotCooldown);
  EXPECT_FLOAT_EQ(c->SkillAt(2)->CastingTime(), 0.5f);
}

// The cooldown counts from the press, not from the end of the cast: 30 frames are 0.6 s, which
// leaves 8 - 0.6 = 7.4 s. Slot 1 is refused for its own cooldown while slot 0 can be used at the
// same moment.
TEST_F(SkillControllerTest, AUseWaitsForTheCastingTimeAndItsSlotForTheCooldown) {
  GralSkillController* c = Fighter({"Skills/BasicAttack", "Skills/Heal"});
  std::vector<std::string> cast;
  c->SkillCast.Add([&](const std::string& id) { cast.push_back(id); });
  logging::Capture capture;
  EXPECT_FALSE(c->TryUseSkill(5, true));
  EXPECT_TRUE(capture.Contains("Incorrect skill slotId (5). Nothing will happen."));
  EXPECT_TRUE(c->TryUseSkill(1, true));
  EXPECT_TRUE(c->IsCasting());
  Frames(30);  // past the 0.5 s casting time
  EXPECT_FALSE(c->IsCasting());
  EXPECT_FALSE(c->TryUseSkill(1, true)) << "cooling down";
  EXPECT_NEAR(c->GetSkillCooldownLeft(1), 8.0f - 0.6f, 0.03f);
  EXPECT_TRUE(c->TryUseSkill(0, false)) << "cooldown 0: ready once the casting is over";
  EXPECT_EQ(cast, (std::vector<std::string>{"Heal", "BasicAttack"}));
}

// UseSkill answers true whether a press starts, is queued or is dropped, so QueuedSlot() and the
// activation event tell which it was. The queue has one place: slot 2 gives way to slot 3 and is
// never activated. The 0.6 s stepped outlast the cast but not the 1 s queue timeout.
TEST_F(SkillControllerTest, APressDuringACastIsQueuedAndALaterPressReplacesIt) {
  GralSkillController* c = Fighter({"Skills/BasicAttack", "Skills/Heal", "Skills/Dash", "Skills/RangedBite"});
  std::vector<int> activated;
  c->SkillActivated.Add([&](SkillController*, Skill*, int slot) { activated.push_back(slot); });
  ASSERT_TRUE(c->UseSkill(1));
  EXPECT_TRUE(c->UseSkill(2));
  EXPECT_TRUE(c->UseSkill(3));
  EXPECT_EQ(c->QueuedSlot(), 3);
  EXPECT_TRUE(c->UseSkill(0)) << "the automatic attack's press is dropped, still answered true";
  EXPECT_EQ(c->QueuedSlot(), 3);
  Frames(30);
  EXPECT_EQ(activated, (std::vector<int>{1, 3}));
  EXPECT_EQ(c->QueuedSlot(), -1);
}

// The slowed cast has to outlast all 95 frames, 1.9 s, or its end would empty the queue in place
// of the timeout. The second press comes at 0.8 s and moves the deadline from 1 s to 1.8 s, so
// slot 2 is still queued at 1.6 s and gone at 1.9 s.
TEST_F(SkillControllerTest, WithoutALockAQueuedSkillTimesOutAndQueueingAgainRestartsTheWait) {
  GralSkillController* c = Fighter({"Skills/BasicAttack", "Skills/Heal", "Skills/Dash"});
  c->SkillAt(1)->ApplyExecutionSpeed(0.25f);  // a 4 s cast
  ASSERT_TRUE(c->UseSkill(1));
  c->UseSkill(2);
  Frames(40);
  c->UseSkill(2);
  Frames(40);
  EXPECT_EQ(c->QueuedSlot(), 2) << "the second press waits its full second again";
  Frames(15);
  EXPECT_EQ(c->QueuedSlot(), -1);
}

// Range is measured over the ground between the capsules' surfaces: 3 m between centres less radii
// of 0.6 and 0.5 leaves 1.9 m, so a range of 1.9 reaches and 1.8 does not. With the target 0.5 m
// higher a straight line would leave about 1.94 m and miss. The rows with range 5 let the angle
// decide: 45 degrees is in, 46 is out.
TEST_F(SkillControllerTest, TheAttackReachesTargetsWithinRangeAndAngle) {
  struct Case {
    glm::vec3 target;
    float range;
    bool reached;
  };
  const float s45 = 3.0f * glm::sin(glm::radians(45.0f)), s46 = 3.0f * glm::sin(glm::radians(46.0f));
  const Case cases[] = {
      {{0, 0, 3}, 1.9f, true},
      {{0, 0, 3}, 1.8f, false},
      {{0, 0.5f, 3}, 1.9f, true},  // height leaves the distance alone
      {{s45, 0, 3.0f * glm::cos(glm::radians(45.0f))}, 5.0f, true},
      {{s46, 0, 3.0f * glm::cos(glm::radians(46.0f))}, 5.0f, false},
      {{0, 3, 3}, 5.0f, true},  // 45 degrees upwards
      {{0, 0, -3}, 5.0f, false},
  };
  GralSkillController* c = Fighter({"Skills/BasicAttack"}, {0, 0, 0}, 0.6f);
  for (const Case& k : cases) {
    GralSkillController* t = Fighter({}, k.target, 0.5f);
    c->attackRange = k.range;
    EXPECT_EQ(c->TargetInReach(*CacheOf(t)), k.reached)
        << k.target.x << "," << k.target.y << "," << k.target.z;
    engine::DestroyImmediate(&t->GetObject());
  }
}

// Use numbers are 16-bit, and the largest value, 32767, is not handed out. Counting from 0, the
// 32767 uses of the loop end at 32766 and the next one gets 0.
TEST_F(SkillControllerTest, UseNumbersRunTo32766ThenStartAgainAtZero) {
  GralSkillController* c = Fighter({"Skills/BasicAttack"});
  Skill* s = c->SkillAt(0);
  CharacterCache* me = CacheOf(c);
  std::int16_t last = -1;
  s->ActionExecuted.Add([&](Skill*, const common::ActionParamsPtr&, std::int16_t n) { last = n; });
  for (int i = 0; i < 32767; ++i) {
    s->UseSkill(*me);
    Frame();  // lets casts end, as a player's would between uses
  }
  EXPECT_EQ(last, 32766);
  EXPECT_EQ(s->NextUseNumber(), 0);
  s->UseSkill(*me);
  EXPECT_EQ(last, 0);
}

// The use number identifies a cast: a second call with 7 while it runs adds neither a cast nor a
// subscription to the target's death. Watchers are compared with an earlier count because the
// target may have listeners of its own.
TEST_F(SkillControllerTest, AReplayOfARunningUseNumberStartsNothingAndWatchesTheTargetOnce) {
  GralSkillController* c = Fighter({"Skills/BasicAttack"});
  GralSkillController* other = Fighter({});
  auto* health = other->GetComponent<common::HealthController>();
  Skill* s = c->SkillAt(0);
  s->SetActionTemplate(common::ActionManager::Instance()->GetTemplate("Actions/MeleeHit"));  // runs 0.2 s
  const std::size_t watchers = health->Died.Count();
  s->ForceAction(CacheOf(c), CacheOf(other), 7, false);
  s->ForceAction(CacheOf(c), CacheOf(other), 7, false);
  EXPECT_EQ(s->RunningCasts(), 1u);
  EXPECT_EQ(health->Died.Count(), watchers + 1);
  Frames(20);
  EXPECT_EQ(s->RunningCasts(), 0u);
  EXPECT_EQ(health->Died.Count(), watchers) << "the finished cast stops watching";
}

// Death has to release the cast within the Damage call, as no frame passes before the count is
// read. The 20 frames then run past the action's 0.2 s, so an end reported late for the released
// cast would show in the log.
TEST_F(SkillControllerTest, ACastStoppedByItsTargetsDeathIsLetGo) {
  GralSkillController* c = Fighter({"Skills/BasicAttack"});
  GralSkillController* other = Fighter({});
  Skill* s = c->SkillAt(0);
  s->endOnDeath = true;
  s->SetActionTemplate(common::ActionManager::Instance()->GetTemplate("Actions/MeleeHit"));
  s->ForceAction(CacheOf(c), CacheOf(other), 3, false);
  ASSERT_EQ(s->RunningCasts(), 1u);
  logging::Capture capture;
  other->GetComponent<common::HealthController>()->Damage(1000.0f);
  EXPECT_EQ(s->RunningCasts(), 0u) << "a stopped action never reports its end";
  Frames(20);
  EXPECT_FALSE(capture.Contains(Skill::kNotRegistered));
}

// Contexts are shared between skills of the same data, across fighters. A skill keeps its current
// context after the cast ends, so the first one comes free once a second use has replaced it. The
// later fighter gets that same object, rewritten with itself as source and target.
TEST_F(SkillControllerTest, AFighterBuiltLaterCastsWithTheContextAnotherFightersSameSkillLetGo) {
  GralSkillController* a = Fighter({"Skills/BasicAttack", "Skills/Heal"});
  Skill* attack = a->SkillAt(0);
  attack->UseSkill(*CacheOf(a));
  const common::ActionParams* first = attack->CurrentContext().get();
  Frames(60);
  attack->UseSkill(*CacheOf(a));  // the first is still its current context
  ASSERT_NE(attack->CurrentContext().get(), first);
  Frames(60);
  const SkillContexts& contexts = world_.Service<SkillContexts>();
  const std::size_t made = contexts.Count(attack->GetSkillData());

  // No frame is stepped between building this fighter and its use, so the end-of-frame reservation
  // cannot add a context and blur whether one was reused.
  GralSkillController* b = Fighter({"Skills/BasicAttack"}, {10.0f, 0.0f, 0.0f});
  Skill* later = b->SkillAt(0);
  later->UseSkill(*CacheOf(b));
  EXPECT_EQ(later->CurrentContext().get(), first);
  EXPECT_EQ(later->CurrentContext()->GetSource(), &b->GetObject());
  EXPECT_EQ(later->CurrentContext()->GetTarget(), &b->GetObject());
  EXPECT_EQ(contexts.Count(attack->GetSkillData()), made);

  // A skill of other data, whose parameters differ, keeps to contexts of
  // its own.
  Skill* heal = a->SkillAt(1);
  heal->UseSkill(*CacheOf(a));
  EXPECT_GT(contexts.Count(heal->GetSkillData()), 0u);
  EXPECT_NE(heal->CurrentContext().get(), first);
  EXPECT_EQ(contexts.Count(attack->GetSkillData()), made);
}

// Building a skill does not fill the pool at once; the action instance and the cast context are
// made when the frame ends. The free count therefore goes from 0 to 1, stays 1 for a fighter
// destroyed within its frame, and falls to 0 when a cast takes the instance.
TEST_F(SkillControllerTest, ASkillsActionGetsAPooledInstanceAtTheEndOfTheFrameTheSkillWasBuiltIn) {
  const auto actions = common::MultiInstancePool<common::Action>::Instance();
  const SkillReservations& reservations = SkillReservations::Of(world_);
  GralSkillController* a = Fighter({"Skills/BasicAttack"});
  Skill* attack = a->SkillAt(0);
  common::Action* action = attack->ActionTemplate();
  ASSERT_NE(action, nullptr);
  // Not while the character is built, among its own data: after it.
  EXPECT_EQ(actions->FreeCount(action), 0u);
  Frame();
  EXPECT_EQ(actions->FreeCount(action), 1u);
  const SkillContexts& contexts = world_.Service<SkillContexts>();
  EXPECT_EQ(contexts.Count(attack->GetSkillData()), 1u) << "a cast context made with it";

  // A skill gone before its frame ends is passed over.
  GralSkillController* gone = Fighter({"Skills/BasicAttack"}, {10.0f, 0.0f, 0.0f});
  engine::DestroyImmediate(&gone->GetObject());
  Frame();
  EXPECT_EQ(actions->FreeCount(action), 1u);
  EXPECT_EQ(reservations.Reserved(action), 1u);

  // A cast takes what was made for it.
  attack->UseSkill(*CacheOf(a));
  EXPECT_EQ(attack->RunningCasts(), 1u);
  EXPECT_EQ(actions->FreeCount(action), 0u);

  // A crowd gets no more than its share made ahead.
  for (std::size_t i = 0; i < SkillReservations::kInstancesPerAction + 4; ++i)
    Fighter({"Skills/BasicAttack"}, {20.0f + 3.0f * static_cast<float>(i), 0.0f, 0.0f});
  Frame();
  // The first fighter's reservation counts towards the limit, and its instance is still out with a
  // running cast. Were the limit 4, the 8 newcomers would add 3: 4 reserved, 4 contexts and 3
  // instances free.
  EXPECT_EQ(reservations.Reserved(action), SkillReservations::kInstancesPerAction);
  EXPECT_EQ(actions->FreeCount(action), SkillReservations::kInstancesPerAction - 1);
  EXPECT_EQ(contexts.Count(attack->GetSkillData()), SkillReservations::kInstancesPerAction);
}

// The slots come from the data, after the object is switched on. On the change WolfBite stays
// first and the two new skills take slots 1 and 2. An added slot needs cooldown state as well as a
// skill, so its first use is accepted and an immediate second one refused.
TEST_F(SkillControllerTest, AnAnimalTakesItsDataSkillsAndADataChangeAddsUsableSlots) {
  engine::Object* o = engine::Object::Create("Animal");
  o->SetActive(false);
  o->AddComponent<CharacterCache>();
  o->AddComponent<common::NPCInfo>();
  o->AddComponent<common::HealthController>();
  auto* initializer = o->AddComponent<common::CharacterInitializer>();
  auto* c = o->AddComponent<GralSkillController>();
  o->SetActive(true);
  EXPECT_EQ(c->SlotCount(), 0) << "waits for its data";
  auto data = std::make_shared<AnimalData>();
  data->skills = {engine::AssetRef<engine::Template>(std::string("Skills/WolfBite"))};
  initializer->Initialize(data);
  ASSERT_EQ(c->SlotCount(), 1);
  data->skills = {engine::AssetRef<engine::Template>(std::string("Skills/WolfBite")),
                  engine::AssetRef<engine::Template>(std::string("Skills/Heal")),
                  engine::AssetRef<engine::Template>(std::string("Skills/Dash"))};
  data->Change();
  ASSERT_EQ(c->SlotCount(), 3);
  EXPECT_FLOAT_EQ(c->GetSkillCooldown(2), 6.0f) << "the added slot has its cooldown entry";
  EXPECT_TRUE(c->TryUseSkill(2, true));
  EXPECT_FALSE(c->TryUseSkill(2, true));
}

}  // namespace
}  // namespace orvane::gralmok
