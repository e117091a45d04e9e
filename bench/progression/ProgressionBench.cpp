/*
 * Times three parts of character progression: handing a player the experience for a kill,
 * rebuilding the stats on a level change, and pricing an attribute. Each benchmark builds its own
 * Scene, which installs the configurations first, then creates the player and the wolf and steps
 * the world once. The first two also compare the allocation counter before and after the loop,
 * after one untimed call that takes the first-use costs.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/DamageEvent.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/ExpMediator.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/RPGStatsProvider.hpp"

namespace {

using namespace orvane;
using namespace orvane::gralmok;

// A local player bound to the save, with 12 stat rows, and a wolf.
struct Scene {
  // The order matters: the configurations are in place before the player's components are created,
  // and PlayerInfo receives the controller before the stats and experience components are added.
  Scene() : scope(world) {
    auto global = std::make_shared<PlayerGlobalConfig>();
    // Far enough that the shares of a run never reach level 2.
    global->SetExpRequiredForLevels({400000000});
    global->SetMaxPlayerLevel(40);
    global->SetMaxPlayerLevelForEqualAttributePrices(30);
    GameConfigManager::Instance()->Set(global);
    auto economy = std::make_shared<EconomyConfig>();
    economy->SetXpToPointsRatio(2);
    economy->SetGemsPerLevelBaseMultiplier(1);
    GameConfigManager::Instance()->Set(economy);
    auto rows = std::make_shared<PlayerEconomyConfig>();
    // Gives each row its own name and base value, from Stat0 with 10 to Stat11 with 21; the growth
    // per level and the cap are the same for all.
    for (int i = 0; i < 12; ++i) {
      PlayerStatConfig row;
      row.SetName("Stat" + std::to_string(i));
      row.SetBaseValue(10.0f + static_cast<float>(i));
      row.SetValuePerLevel(1);
      row.SetValuePerAttributeLevel(2);
      row.SetValueCap(1e6f);
      rows->statConfigs.push_back(row);
    }
    if (PlayerConfig* config =
            GameConfigManager::Instance()->Get<PlayerDataHolder>().FindPlayerConfig("BasicSkin"))
      config->SetPlayerEconomyConfig(rows);

    engine::Object* p = engine::Object::Create("Player");
    player = p->AddComponent<common::CharacterCache>();
    controller = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
    controller->Initialize(controller->GetPlayerProgress(), controller->GetPlayerSetup(),
                           controller->GetCurrencyStorage());
    p->AddComponent<PlayerInfo>()->Initialize(controller);
    stats = p->AddComponent<RPGStatsProvider>();
    exp = p->AddComponent<ExpMediator>();
    engine::Object* w = engine::Object::Create("Wolf");
    wolf = w->AddComponent<common::CharacterCache>();
    w->AddComponent<GralNPCInfo>()->OnInstanceInitialized(
        engine::Resources::Load<GralSpecificNPCData>("NPC/Generated/Specific/Data/Wolf"));
    w->AddComponent<NPCLevelController>()->level = 10;
    world.Step(0.02f);
  }
  // Members are built in declaration order, so world must stay above scope, whose constructor
  // takes it.
  engine::World world;
  engine::World::Scope scope;
  common::CharacterCache* player = nullptr;
  common::CharacterCache* wolf = nullptr;
  PlayerRPGController* controller = nullptr;
  RPGStatsProvider* stats = nullptr;
  ExpMediator* exp = nullptr;
};

void BM_KillShareWithoutLevelUp(benchmark::State& state) {
  Scene scene;
  const DamageEvent share(scene.wolf, scene.player, 0.5f, false);
  scene.exp->OnCharacterDeath(share);  // warm
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    scene.exp->OnCharacterDeath(share);
    // Puts the experience back to 0 every 2^20 = 1,048,576 shares. With 400,000,000 points needed
    // for level 2, a share could bring about 381 points before the total got there between two
    // resets. A level-up would mix a stat rebuild into the timing; the level counter below shows
    // whether one happened.
    if (++n % (1 << 20) == 0) scene.controller->GetPlayerProgress()->experienceStorage.SetExperiencePoints(0);
  }
  // The maximum with 1 keeps the division defined if the loop made no rounds.
  state.counters["allocs_per_share"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
  state.counters["level"] = scene.controller->Level();
}
BENCHMARK(BM_KillShareWithoutLevelUp);

void BM_LevelUpRebuildOf12StatRows(benchmark::State& state) {
  Scene scene;
  scene.stats->RefreshStats();  // warm
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    // Raises the event with the level the player already has: the listeners run as for a real
    // level-up, while this call passes no new level, so the rounds stay alike.
    scene.controller->OnLevelChange.Invoke(scene.controller->Level());
    ++n;
  }
  // Reports how many stats were really built, which shows whether the 12 rows reached the player;
  // they are installed only if the BasicSkin configuration is found.
  state.counters["rows"] = static_cast<double>(scene.stats->GetStats()->stats.size());
  state.counters["allocs_per_rebuild"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_LevelUpRebuildOf12StatRows);

void BM_AttributePrice(benchmark::State& state) {
  // Not used by name below, but it installs the configurations and keeps its world alive during
  // the loop.
  Scene scene;
  int level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProgressionFormulas::GetAttributePrice(level));
    // Cycles through levels 1 to 40: 39 % 40 + 1 = 40, then 40 % 40 + 1 = 1. That covers both
    // sides of the equal-price limit of 30 set in Scene and ends at its maximum level.
    level = level % 40 + 1;
  }
}
BENCHMARK(BM_AttributePrice);

}  // namespace

BENCHMARK_MAIN();
