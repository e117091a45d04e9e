/*
 * Checks how a character's damage controller remembers who hit it and how it settles a death:
 * shares of experience, kill scores, expiry of records, burns and life steal. Most tests call the
 * controller directly with an attacker and an amount, then read its records or what the two
 * recorders caught. Who owns the victim decides whether this device settles anything, so each
 * character is made with an owner. Records age with world time, so the length and number of the
 * steps are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/DoTDamageEffect.hpp"
#include "orvane/game/fighting/IExpMediator.hpp"
#include "orvane/game/fighting/IKillScores.hpp"
#include "orvane/game/fighting/LifeStealCommand.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::gralmok {
namespace {

using common::CharacterCache;

// Stands in for the experience side: keeps every share it is handed.
class ExpRecorder : public engine::Component, public IExpMediator {
 public:
  // Copies the values out, since the event is lent for the length of the call and the tests look
  // at them later. The component sits on each character, where the payment to that character
  // arrives.
  void OnCharacterDeath(const DamageEvent& e) override {
    events.push_back({e.Victim(), e.Receiver(), e.Share(), e.KillingBlow()});
  }
  struct Paid {
    CharacterCache* victim;
    CharacterCache* receiver;
    float share;
    bool killingBlow;
  };
  std::vector<Paid> events;
};

// Keeps the killers in order, so a kill credited twice shows up as a second entry. Additions to
// the local score are ignored.
class ScoreRecorder : public IKillScores {
 public:
  void CreditKill(CharacterCache& killer) override { killers.push_back(&killer); }
  void AddToLocalScore(int) override {}
  std::vector<CharacterCache*> killers;
};

// This phone's player A (actor 1), a player B of another phone (actor 2) and
// the characters they hit, all owned by A's phone unless said otherwise.
class DamageSharesTest : public ::testing::Test {
 protected:
  DamageSharesTest() : scope_(world_) {
    IKillScores::Install(&scores_);
    a_ = Character("A", 1, true, false);
    b_ = Character("B", 2, false, false);
    wolf_ = Character("wolf", 1, true, true);
    common::Messenger<CharacterCache*>::AddListener("OnCharacterDeath",
                                                    [this](CharacterCache* c) { deaths_.push_back(c); });
    Step(0.0f);  // registration happens at the end of a frame
  }
  // The installed pointer leads to a member of this fixture. It is withdrawn here, while that
  // member still exists, so that nothing is left pointing to a fixture that is gone.
  ~DamageSharesTest() override { IKillScores::Install(nullptr); }

  CharacterCache* Character(const char* name, int owner, bool mine, bool animal) {
    engine::Object* o = engine::Object::Create(name);
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    // The running number keeps IDs apart for characters of the same owner: A gets 1001, B 2002 and
    // the wolf 1003.
    view->SetViewID(owner * 1000 + static_cast<int>(objects_++));
    // Without a room client this device owns what the room owns.
    view->SetOwner(mine ? 0 : owner);
    // This component is what makes the character count as an animal and not as a player.
    if (animal) o->AddComponent<common::NPCInfo>();
    auto* cache = o->AddComponent<common::NetworkCharacterCache>();
    o->AddComponent<common::HealthController>();
    o->AddComponent<DamageController>();
    o->AddComponent<ExpRecorder>();
    return cache;
  }
  void Step(float dt) { world_.Step(dt); }
  void StepSeconds(float seconds) {
    // The small allowance absorbs rounding in the running sum, which could otherwise add a step:
    // 0.5 s should be ten steps, not eleven.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Step(0.05f);
  }
  static DamageController* Damage(CharacterCache* c) { return c->GetCachedComponent<DamageController>(); }
  static common::HealthController* Health(CharacterCache* c) {
    return c->GetCachedComponent<common::HealthController>();
  }
  static ExpRecorder* Exp(CharacterCache* c) { return c->GetObject().GetComponent<ExpRecorder>(); }

  engine::World world_;
  engine::World::Scope scope_;
  ScoreRecorder scores_;
  std::size_t objects_ = 1;
  CharacterCache* a_ = nullptr;
  CharacterCache* b_ = nullptr;
  CharacterCache* wolf_ = nullptr;
  std::vector<CharacterCache*> deaths_;
};

TEST_F(DamageSharesTest, ThirtyThenEightyPaysEachDealerItsShare) {
  std::vector<std::pair<float, int>> remote;
  // B belongs to another phone, so its payment is caught from the event on its damage controller,
  // which names the victim by view ID instead of by pointer.
  Damage(b_)->OnCharacterDeath().Add([&](float share, int victim) { remote.emplace_back(share, victim); });
  Damage(wolf_)->DealDamage(a_, 30);
  Damage(wolf_)->DealDamage(b_, 80);  // the killing blow, counted as the whole 100
  EXPECT_EQ(deaths_, std::vector<CharacterCache*>{wolf_});
  ASSERT_EQ(Exp(a_)->events.size(), 1u);
  // 30 of 100 health makes 0.3. With the killer counted as 1.0 the shares add up to more than one,
  // which is intended by these expectations.
  EXPECT_FLOAT_EQ(Exp(a_)->events[0].share, 0.3f);
  EXPECT_FALSE(Exp(a_)->events[0].killingBlow);
  EXPECT_EQ(Exp(a_)->events[0].victim, wolf_);
  ASSERT_EQ(remote.size(), 1u);
  EXPECT_FLOAT_EQ(remote[0].first, 1.0f);
  EXPECT_EQ(remote[0].second, wolf_->GetCachedComponent<rooms::NetworkViewComponent>()->ViewID());
  EXPECT_TRUE(scores_.killers.empty()) << "killing an animal scores nothing";
}

TEST_F(DamageSharesTest, AnimalHitsAreNotRecordedAndAPvpKillScoresOnce) {
  CharacterCache* wolf2 = Character("wolf2", 1, true, true);
  Damage(wolf_)->DealDamage(wolf2, 50);
  // The damage between animals counts, as the second 50 below kills, but it leaves no dealer
  // behind to be paid.
  EXPECT_TRUE(Damage(wolf_)->GetDamageDealers()->empty());
  // Starts as true, so the check can pass only if the callback really ran and reported an animal.
  bool killedByPlayer = true;
  Damage(wolf_)->OnMyMainCharacterDeath.Add([&](bool byPlayer) { killedByPlayer = byPlayer; });
  Damage(wolf_)->DealDamage(wolf2, 50);
  EXPECT_FALSE(killedByPlayer);

  // B kills this phone's player: B is scored and paid, once, even when A
  // revives and dies again (to an animal) within the timeout.
  std::vector<float> paidToB;
  Damage(b_)->OnCharacterDeath().Add([&](float share, int) { paidToB.push_back(share); });
  Damage(a_)->DealDamage(b_, 100);
  EXPECT_EQ(scores_.killers, std::vector<CharacterCache*>{b_});
  Damage(a_)->DealDamage(b_, 5);  // a hit on the dead is no killing blow
  // B's record from the first death is still within its thirty seconds when the wolf kills A
  // again. B has been paid for it already, so neither its score nor its payments may grow.
  Health(a_)->Restore();
  Damage(a_)->DealDamage(wolf2, 100);
  EXPECT_EQ(scores_.killers, std::vector<CharacterCache*>{b_});
  EXPECT_EQ(paidToB, std::vector<float>{1.0f});
}

TEST_F(DamageSharesTest, OnlyTheOwnerSettlesAndAProtectedHitIsNoKillingBlow) {
  CharacterCache* theirs = Character("theirs", 2, false, true);
  Damage(theirs)->DealDamage(a_, 100);
  // The death is announced on this device as well, but the victim belongs to actor 2, so A is paid
  // nothing here.
  EXPECT_EQ(deaths_, std::vector<CharacterCache*>{theirs});
  EXPECT_TRUE(Exp(a_)->events.empty());

  // The hit of 500 is far above the wolf's health, but none of it is taken. The record keeps the
  // damage without marking it as the whole health.
  Health(wolf_)->canTakeDamage = false;
  Damage(wolf_)->DealDamage(a_, 500);
  ASSERT_EQ(Damage(wolf_)->GetDamageDealers()->size(), 1u);
  EXPECT_FALSE(Damage(wolf_)->GetDamageDealers()->front().share.WholeHealth);
  EXPECT_FLOAT_EQ(Damage(wolf_)->GetDamageDealers()->front().share.Damage, 500);
}

TEST_F(DamageSharesTest, ARecordLivesThirtySecondsAfterTheLastHit) {
  Damage(wolf_)->DealDamage(a_, 10);
  StepSeconds(29.9f);
  EXPECT_EQ(Damage(wolf_)->GetDamageDealers()->size(), 1u);
  // Brings the total to 30.25 s, just past the limit, while the first check sits just before it.
  StepSeconds(0.35f);
  EXPECT_TRUE(Damage(wolf_)->GetDamageDealers()->empty());
}

TEST_F(DamageSharesTest, ExpiryWaitsOutALossOfOwnership) {
  auto* view = wolf_->GetCachedComponent<rooms::NetworkViewComponent>();
  // The hit is recorded even though the wolf now belongs to actor 2; what waits for the owner is
  // the removal.
  view->SetOwner(2);
  Damage(wolf_)->DealDamage(a_, 10);
  StepSeconds(31);
  EXPECT_EQ(Damage(wolf_)->GetDamageDealers()->size(), 1u) << "only the owner expires records";
  view->SetOwner(0);
  // The record is already overdue when ownership returns, so it goes within this half second and
  // does not start another thirty.
  StepSeconds(0.5f);
  EXPECT_TRUE(Damage(wolf_)->GetDamageDealers()->empty());
}

TEST_F(DamageSharesTest, ABurnOfTwentyPerSecondTakesTwoEveryTenthFirstAtOnce) {
  // The fixture's characters have no stats of their own. An Attack of 40 times the burn's 0.5
  // gives 20 a second, or 2 for each tenth.
  a_->GetObject().AddComponent<common::CharacterStatsProvider>()->SetStat("Attack", 40);
  auto* effectObject = engine::Object::Create("burn");
  auto* effect = effectObject->AddComponent<DoTDamageEffect>();
  effect->dotEffectPerSecParameter = "Burn";
  effect->damageParameter = "Attack";
  auto params = std::make_shared<common::ActionParams>();
  params->SetSource(&a_->GetObject()).SetTarget(&wolf_->GetObject());
  auto numbers = std::make_shared<common::SkillParameters>();
  numbers->Set("Burn", 0.5f);
  params->Set(common::ActionParams::SKILL_CONFIG_PARAMETERS,
              std::shared_ptr<const common::SkillParameters>(numbers));
  // The effect is driven by hand here. The two sets of stats are left empty because a burn acts on
  // health, not on them.
  common::CharacterStats base, modified;
  effect->Add(base, modified, params.get());
  // The first 2 points are taken inside Add, before any frame has run.
  EXPECT_FLOAT_EQ(Health(wolf_)->CurrentHealth(), 98);
  for (int i = 0; i < 10; ++i) Step(0.1f);
  EXPECT_NEAR(Health(wolf_)->CurrentHealth(), 78, 2.01);  // ten more ticks, give or take the frame edge
  // The refresh must not leave a second burn running beside the first: Remove ends the effect, and
  // the health read now has to stay the same for a full second.
  effect->Refresh(base, modified, params.get());
  effect->Remove(base, modified, params.get());
  const float after = Health(wolf_)->CurrentHealth();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Health(wolf_)->CurrentHealth(), after);
  ASSERT_EQ(Damage(wolf_)->GetDamageDealers()->size(), 1u);
  // The ticks add up in one record, which has to match all the health lost.
  EXPECT_NEAR(Damage(wolf_)->GetDamageDealers()->front().share.Damage, 100 - after, 0.01);
}

TEST_F(DamageSharesTest, ABurnWhoseAttackerLeftBurnsButRecordsNothing) {
  CharacterCache* gone = Character("gone", 1, true, false);
  engine::Object* runner = engine::Object::Create("runner");
  // The recorder serves here simply as a component that can run a routine. It sits on an object of
  // its own, so the burn goes on when the attacker is destroyed.
  auto* host = runner->AddComponent<ExpRecorder>();
  Step(0.0f);
  host->StartRoutine(Damage(wolf_)->DamagePerSecond(gone, 10));
  EXPECT_EQ(Damage(wolf_)->GetDamageDealers()->size(), 1u);
  engine::Destroy(&gone->GetObject());
  StepSeconds(0.5f);
  // 10 a second is 1 for each tenth: one at the start and five in the half second make 6.
  EXPECT_NEAR(Health(wolf_)->CurrentHealth(), 94, 0.01);
  EXPECT_TRUE(Damage(wolf_)->GetDamageDealers()->empty())
      << "the leaver's record went with it, and no other came";
}

TEST_F(DamageSharesTest, LifeStealHealsByTheHitsWorthLessDefence) {
  wolf_->GetObject().AddComponent<common::CharacterStatsProvider>()->SetStat("Defence", 0.25f);
  auto skill = std::make_shared<SkillData>();
  SkillParameterData attack;
  attack.parameterName = "Attack";
  attack.baseValue = 3.0f;
  SkillParameterData steal;
  steal.parameterName = "Steal";
  steal.baseValue = 0.2f;
  skill->skillParameters = {attack, steal};
  auto params = std::make_shared<common::ActionParams>();
  params->SetSource(&a_->GetObject()).SetTarget(&wolf_->GetObject());
  // A has no stats provider in this test, so its Attack is put into the context directly. The
  // skill's parameter of the same name is the multiplier of 3 applied to it.
  params->Set("Attack", 10.0f);
  Skill::FillContext(*params, skill, 1, std::make_shared<common::SkillParameters>());
  auto* command = engine::Object::Create("steal")->AddComponent<LifeStealCommand>();
  command->damageName = "Attack";
  command->defenceName = "Defence";
  command->lifeStealParamName = "Steal";
  // Leaves room below the maximum, so that the heal is not cut short.
  Health(a_)->SetCurrentHealth(50);
  command->Execute(params, true);
  // 10 × 3 is 30, less a quarter is 22.5, and 0.2 of that is the 4.5 added to 50.
  EXPECT_FLOAT_EQ(Health(a_)->CurrentHealth(), 54.5f);
  EXPECT_FLOAT_EQ(Health(wolf_)->CurrentHealth(), 100) << "it deals no damage itself";
  Health(a_)->Damage(100);
  command->Execute(params, true);
  EXPECT_FLOAT_EQ(Health(a_)->CurrentHealth(), 0) << "a dead attacker gains nothing";
}

}  // namespace
}  // namespace orvane::gralmok
