#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/fighting/DamageController.hpp"

namespace orvane::gralmok {

// Counts the damage this device's player receives and its deaths, by
// players and by animals.
class DamageStatisticsMediator : public common::AbstractMediator<DamageController> {
 public:
  void OnCreate() override;

  void HandleHealthChange(common::HealthController* controller, float previous, float current);
  void HandleDeathReport(bool killedByPlayer);

  ENGINE_FIELDS(DamageStatisticsMediator)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  engine::Ref<common::HealthController> health;
};

// The all-time kill totals, for the statistics tab.
class KillTotals {
 public:
  static int TotalNpcKills();
  static int TotalPlayerKills();
};

}  // namespace orvane::gralmok
