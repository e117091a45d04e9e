#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/game/ui/PlayerHUDView.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// What the heads-up display shows and when: the local player's character
// (bound while one is registered: health, name, gender, avatar, team colour,
// leader mark) and the player's model (experience and level, shown whether
// or not a character exists).
class PlayerHUDMediator : public common::AbstractMediator<PlayerHUDView> {
 public:
  void OnCreate() override;

  common::CharacterCache* BoundCharacter() const { return character_.Get(); }

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void BindPlayer(common::CharacterCache* character);
  void UnbindPlayer(common::CharacterCache* ignored);
  void RefreshAll();
  void RefreshHealth();
  void RefreshExp();
  void RefreshLevel();
  void RefreshTeam();
  void RefreshLeaderMark();

  void OnHealthChange(common::HealthController*, float, float) { RefreshHealth(); }
  void OnMaxHealthChange(float) { RefreshHealth(); }
  void OnExpChange(int) {
    RefreshExp();
    RefreshLevel();
  }
  void OnLevelChange(int) { RefreshLevel(); }
  void OnLeaderChanged(Team, common::CharacterCache*) { RefreshLeaderMark(); }

  engine::Ref<common::CharacterCache> character_;
  engine::Ref<common::HealthController> health_;
  PlayerRPGController* rpgController_ = nullptr;

  ENGINE_FIELDS(PlayerHUDMediator)
};

}  // namespace orvane::gralmok
