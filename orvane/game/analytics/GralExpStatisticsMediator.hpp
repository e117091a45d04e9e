#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/progression/ExpMediator.hpp"

namespace orvane::gralmok {

class DamageEvent;

// Counts the local player's experience, points and kills into the game
// statistics and the record of the game in progress.
class GralExpStatisticsMediator : public common::AbstractMediator<ExpMediator> {
 public:
  void OnStart() override;

  void OnExpReceived(int amount);
  void OnPointsReceived(const DamageEvent& record, int points);
  void OnDeath(common::CharacterCache* character);

  ENGINE_FIELDS(GralExpStatisticsMediator)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};

}  // namespace orvane::gralmok
