#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/fighting/IExpMediator.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"

namespace orvane::gralmok {

// Pays the local player its share of a kill: experience, then points. Only
// the character owned by this phone keeps one.
class ExpMediator : public common::AbstractMediator<PlayerInfo>, public IExpMediator {
 public:
  void OnStart() override;
  void OnCharacterDeath(const DamageEvent& record) override;

  engine::Callbacks<int> ExpGained;
  engine::Callbacks<const DamageEvent&, int> PointsGained;
  engine::Callbacks<common::CharacterCache*> LocalPlayerDied;

 protected:
  void Subscribe() override {}
  void Unsubscribe() override {}

 private:
  common::CharacterCache* Cache() const;

  ENGINE_FIELDS(ExpMediator)
};

}  // namespace orvane::gralmok
