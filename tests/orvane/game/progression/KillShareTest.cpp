/*
 * Checks what a kill pays when several players share it. A Phone is a complete world with its own
 * configs, save, player and wolf, so two of them can stand for two devices in one process. Damage
 * shares are applied to the wolf directly, and the experience, points, gems and level that follow
 * are read from events and from the controller. Code that touches a phone's objects runs with that
 * phone's world in scope.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ProgressionFixture.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/ExpMediator.hpp"
#include "orvane/game/progression/GralStatsController.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/RPGStatsProvider.hpp"

namespace orvane::gralmok {
namespace {

// One phone: its local player, bound to its own save, and a wolf of level
// 46, whose kill is worth 100 experience.
struct Phone {
  // The constructor body runs with this phone's world current, so the Instance() calls and created
  // objects below belong to it.
  Phone() : scope(world) {
    auto global = std::make_shared<PlayerGlobalConfig>();
    // The first entry is what level 1 needs to reach level 2, so one full kill worth 100 is
    // exactly one level.
    global->SetExpRequiredForLevels({100, 200, 300});
    global->SetCriticalBaseDamage(2);
    GameConfigManager::Instance()->Set(global);
    auto economy = std::make_shared<EconomyConfig>();
    // Two experience make one point: 100 experience pay 50 points.
    economy->SetXpToPointsRatio(2);
    economy->SetGemsPerLevelBaseMultiplier(1);
    GameConfigManager::Instance()->Set(economy);
    NameMightStats();

    engine::Object* p = engine::Object::Create("Player");
    player = p->AddComponent<common::CharacterCache>();
    // The player is bound to the main controller before the stats, health and experience
    // components are added.
    p->AddComponent<PlayerInfo>()->Initialize(&PlayerSaveManager::Instance()->GetMainPlayerRPGController());
    stats = p->AddComponent<RPGStatsProvider>();
    health = p->AddComponent<common::HealthController>();
    p->AddComponent<GralStatsController>();
    exp = p->AddComponent<ExpMediator>();
    mightProvider = p->AddComponent<MightProvider>();

    engine::Object* w = engine::Object::Create("Wolf");
    wolf = w->AddComponent<common::CharacterCache>();
    auto* info = w->AddComponent<GralNPCInfo>();
    w->AddComponent<NPCLevelController>()->level = 46;
    w->AddComponent<common::HealthController>();
    wolfDamage = w->AddComponent<DamageController>();
    info->OnInstanceInitialized(
        engine::Resources::Load<GralSpecificNPCData>("NPC/Generated/Specific/Data/Wolf"));
    world.Step(0.02f);
    controller = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  }

  engine::World world;
  // Must stay below world: members are built in order of declaration and destroyed in reverse, so
  // the scope ends before its world does.
  engine::World::Scope scope;
  common::CharacterCache* player = nullptr;
  common::CharacterCache* wolf = nullptr;
  DamageController* wolfDamage = nullptr;
  RPGStatsProvider* stats = nullptr;
  common::HealthController* health = nullptr;
  ExpMediator* exp = nullptr;
  MightProvider* mightProvider = nullptr;
  PlayerRPGController* controller = nullptr;
};

TEST(KillShare, EachPhonePaysItsTruncatedShareOfAnAnimalKill) {
  // Both phones enter their scope when built. The helper, built last, is destroyed first, so the
  // nested scopes unwind in order.
  Phone killer;  // the killing blow, on the phone that owns the wolf
  Phone helper;  // a share of 0.555 that arrived over the network

  struct Run {
    Phone& phone;
    float share;
    bool killingBlow;
    std::vector<std::string> events;
    int rebuilds = 0, mightEvents = 0;
  };
  // The listeners below keep references to these elements, so the vector must not grow once the
  // loop has begun.
  std::vector<Run> runs = {{killer, 1.0f, true, {}}, {helper, 0.555f, false, {}}};
  for (Run& run : runs) {
    engine::World::Scope scope(run.phone.world);
    Phone& ph = run.phone;
    // Half health makes the level-up visible: the maximum rises, and the current value has to rise
    // with it to stay at one half.
    ph.health->SetCurrentHealth(ph.health->MaxHealth() * 0.5f);
    ph.controller->OnCurrencyChange.Add(
        [&](const std::string& n, int v) { run.events.push_back(n + "=" + std::to_string(v)); });
    ph.controller->OnExpChange.Add([&](int v) { run.events.push_back("exp=" + std::to_string(v)); });
    ph.controller->OnLevelChange.Add([&](int v) { run.events.push_back("level=" + std::to_string(v)); });
    ph.exp->ExpGained.Add([&](int v) { run.events.push_back("gained=" + std::to_string(v)); });
    ph.exp->PointsGained.Add(
        [&](const DamageEvent&, int v) { run.events.push_back("points+" + std::to_string(v)); });
    ph.stats->OnChange().Add([&](common::IStatsProvider*) { ++run.rebuilds; });
    ph.mightProvider->OnMightChange.Add([&](float) { ++run.mightEvents; });
    ph.wolfDamage->ApplyDamageShare(ph.wolf, ph.player, run.share, run.killingBlow);
  }

  // 100 experience use up level 1's requirement, which leaves 0 and gives level 2 with 2 gems. The
  // gems are announced before the experience and the level, and the points follow last: 100 / 2 =
  // 50.
  EXPECT_EQ(runs[0].events,
            (std::vector<std::string>{"gems=2", "exp=0", "level=2", "gained=100", "points=50", "points+50"}));
  // The level-up may rebuild the stats just once, and the might value follows with a single event.
  EXPECT_EQ(runs[0].rebuilds, 1);
  EXPECT_EQ(runs[0].mightEvents, 1);
  {
    // The helper's world is current after the loop, so the killer's has to be entered again before
    // its state is read.
    engine::World::Scope scope(killer.world);
    EXPECT_EQ(killer.controller->Level(), 2);
    EXPECT_FLOAT_EQ(killer.health->CurrentHealth() / killer.health->MaxHealth(), 0.5f)
        << "health keeps its fraction";
    EXPECT_GT(killer.health->MaxHealth(), 103.0f);
  }
  // 0.555 x 100 is cut to 55, and the points are worked out from that: 55 / 2 = 27.5. As 55 stays
  // below the 100 needed, there is no gems or level event.
  EXPECT_EQ(runs[1].events, (std::vector<std::string>{"exp=55", "gained=55", "points=28", "points+28"}))
      << "55.5 truncated; 27.5 points to the even 28";
  EXPECT_EQ(runs[1].rebuilds, 0) << "no level-up";
  EXPECT_EQ(runs[1].mightEvents, 0);
}

TEST(KillShare, OnlyTheLocalPlayerIsPaidAndAShareOverNoHealthPaysNothing) {
  Phone phone;
  engine::Object* other = engine::Object::Create("Stranger");
  auto* stranger = other->AddComponent<common::CharacterCache>();
  int gained = 0;
  phone.exp->ExpGained.Add([&](int) { ++gained; });
  // Even a full share with the killing blow pays nothing here, because the attacker is not this
  // phone's own player.
  phone.wolfDamage->ApplyDamageShare(phone.wolf, stranger, 1.0f, true);
  EXPECT_EQ(gained, 0);
  // Not-a-number is what a share becomes when 0 damage is divided by 0 health. The gain is still
  // announced once, but the experience stays at 0.
  phone.wolfDamage->ApplyDamageShare(phone.wolf, phone.player, std::numeric_limits<float>::quiet_NaN(),
                                     false);
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(phone.controller->ExpPoints(), 0);
}

}  // namespace
}  // namespace orvane::gralmok
