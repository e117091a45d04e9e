#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/teams/ScoreManager.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class DamageEvent;

// In the cooperative mode, adds the points the local player is rewarded
// for kills to its score.
class ScoreMediator : public common::AbstractMediator<ScoreManager> {
 public:
  void OnLocalPlayerCacheAdded(common::CharacterCache* character);
  void OnPointsGained(const DamageEvent& record, int points);
  // Raises the local player's "S" by `points`.
  static void AddScore(int points);

  common::CharacterCache* PlayerCache() const { return playerCache_.Get(); }

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  engine::Ref<common::CharacterCache> playerCache_;

  ENGINE_FIELDS(ScoreMediator)
};

}  // namespace orvane::gralmok
