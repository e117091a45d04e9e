/*
 * Turns fight callbacks on a character into counted statistics and into entries of the running
 * game's history. One mediator listens to the experience side (points, experience), the other to
 * the health and deaths of the local player's character; both feed GralStatisticsController, and
 * the history through GameHistoryController. No callback here reports a kill as such: kills are
 * read from the share of a points event. The kill totals are read back from the saved game
 * statistics, under the names the statistics config gives them.
 */
#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/analytics/DamageStatisticsMediator.hpp"
#include "orvane/game/analytics/GameHistoryController.hpp"
#include "orvane/game/analytics/GralExpStatisticsMediator.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/game/fighting/DamageEvent.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralExpStatisticsMediator);
ENGINE_COMPONENT(DamageStatisticsMediator);

namespace {

using Stat = StatParams GralStatsConfig::*;
constexpr auto Count = &GralStatisticsController::Count;
using Action = ActionHistoryEntry::HistoryActionType;

// Asks hasInstance first, so points or experience arriving while no recorder exists are still
// counted and merely left out of the history.
GameHistoryController* Recorder() {
  return GameHistoryController::hasInstance() ? GameHistoryController::Instance() : nullptr;
}

// A share of 1 within a tolerance of one millionth: 0.9999995 passes, 0.99 does not. The max keeps
// the tolerance from shrinking for shares below 1.
bool IsWhole(float share) { return std::fabs(share - 1.0f) <= 1e-6f * std::max(1.0f, std::fabs(share)); }

// The stat is a pointer to a config member, so the saved count is looked up by the name configured
// there. Without a config or a save the total is 0.
int TotalOf(Stat stat) {
  const GralStatsConfig* config = GralStatisticsController::Instance()->StatsConfig();
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  return config && save ? save->GameStatistics().GetStat((config->*stat).Name()) : 0;
}

}  // namespace

void GralExpStatisticsMediator::OnStart() {
  // Without an ExpMediator beside it there is nothing to listen to, so the component removes
  // itself.
  if (!GetComponent<ExpMediator>()) engine::Destroy(this, 0.0f);
}

void GralExpStatisticsMediator::Subscribe() {
  ExpMediator* experience = GetComponent<ExpMediator>();
  if (!experience) return;
  experience->PointsGained.Add(this, &GralExpStatisticsMediator::OnPointsReceived);
  experience->ExpGained.Add(this, &GralExpStatisticsMediator::OnExpReceived);
  experience->LocalPlayerDied.Add(this, &GralExpStatisticsMediator::OnDeath);
}

void GralExpStatisticsMediator::Unsubscribe() {
  ExpMediator* experience = GetComponent<ExpMediator>();
  if (!experience) return;
  experience->PointsGained.RemoveOwner(this);
  experience->ExpGained.RemoveOwner(this);
  experience->LocalPlayerDied.RemoveOwner(this);
}

void GralExpStatisticsMediator::OnExpReceived(int amount) {
  Count(&GralStatsConfig::xpReceived, amount);
  if (GameHistoryController* recorder = Recorder()) recorder->AddXpCollected(amount);
}

void GralExpStatisticsMediator::OnPointsReceived(const DamageEvent& record, int points) {
  GameHistoryController* recorder = Recorder();
  if (recorder) recorder->AddPointsCollected(points);
  // Every points event counts, whether or not a game is being recorded.
  Count(&GralStatsConfig::pointsReceived, points);
  // A whole share stands for a kill, a smaller one for part of the damage. A share of 1 on a
  // player counts playerKills and logs KillPlayer; a share of 0.4 on an NPC counts no kill and
  // logs PointsForNPC.
  const bool kill = IsWhole(record.Share());
  common::CharacterCache* victim = record.Victim();
  // An event without a victim falls on the NPC side.
  const bool player = victim && victim->IsPlayer();
  Action action;
  if (kill && player) {
    Count(&GralStatsConfig::pointsReceivedFromPlayerKills, points);
    Count(&GralStatsConfig::playerKills, 1);
    action = Action::KillPlayer;
  } else if (kill) {
    Count(&GralStatsConfig::pointsReceivedFromNPCKills, points);
    Count(&GralStatsConfig::npcKills, 1);
    action = Action::KillNPC;
  } else if (player) {
    Count(&GralStatsConfig::pointsReceivedFromPlayerDamage, points);
    action = Action::PointsForPlayer;
  } else {
    Count(&GralStatsConfig::pointsReceivedFromNPCDamage, points);
    action = Action::PointsForNPC;
  }
  if (recorder) recorder->AddAction(action, points);
}

void GralExpStatisticsMediator::OnDeath(common::CharacterCache*) {
  // Counts nothing: deaths are counted in DamageStatisticsMediator::HandleDeathReport, and
  // counting them here too would double them.
  logging::Debug("stats", "GralExpStatisticsMediator.OnDeath - should not appear ");
}

void DamageStatisticsMediator::OnCreate() {
  common::CharacterCache* character = GetComponent<common::CharacterCache>();
  if (!character || !character->IsMine()) {
    engine::Destroy(this, 0.0f);
    return;
  }
  // Taken here because Subscribe and Unsubscribe work on this reference and skip the health
  // callback when it is empty.
  health = engine::Ref<common::HealthController>(GetComponent<common::HealthController>());
}

void DamageStatisticsMediator::Subscribe() {
  if (DamageController* damage = GetComponent<DamageController>())
    damage->OnMyMainCharacterDeath.Add(this, &DamageStatisticsMediator::HandleDeathReport);
  if (common::HealthController* h = health.Get())
    h->HealthChanged.Add(this, &DamageStatisticsMediator::HandleHealthChange);
}

void DamageStatisticsMediator::Unsubscribe() {
  if (DamageController* damage = GetComponent<DamageController>())
    damage->OnMyMainCharacterDeath.RemoveOwner(this);
  if (common::HealthController* h = health.Get()) h->HealthChanged.RemoveOwner(this);
}

void DamageStatisticsMediator::HandleHealthChange(common::HealthController*, float previous, float current) {
  // Healing is no damage and is left out.
  if (previous < current) return;
  // Each loss is rounded by itself: from 100 to 92.6 counts 7, and a loss of 0.4 counts 0.
  Count(&GralStatsConfig::damageReceived, static_cast<int>(std::nearbyint(previous - current)));
}

// A death raises the general counter and one of the two counters by killer, so those two add up to
// the deaths counted here. The history action carries 0 points.
void DamageStatisticsMediator::HandleDeathReport(bool killedByPlayer) {
  Count(&GralStatsConfig::deaths, 1);
  GameHistoryController::Instance()->AddAction(killedByPlayer ? Action::DeathByPlayer : Action::DeathByNPC,
                                               0);
  Count(killedByPlayer ? &GralStatsConfig::deathsByPlayer : &GralStatsConfig::deathsByNPC, 1);
}

int KillTotals::TotalNpcKills() { return TotalOf(&GralStatsConfig::npcKills); }
int KillTotals::TotalPlayerKills() { return TotalOf(&GralStatsConfig::playerKills); }

}  // namespace orvane::gralmok
