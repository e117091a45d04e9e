#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"

namespace orvane::common {
class HealthController;
}

namespace orvane::gralmok {

class Skill;
class SkillController;

// Watches the local player while it opens a portal: a skill it uses, any
// health it loses or its leaving the game breaks the opening off. A
// completed opening of the player's own team plays the alpha's call.
class TeamPortalMediator : public common::AbstractMediator<TeamPortalController> {
 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void OnOpeningStarted(common::CharacterCache* character);
  void StopWatching(common::CharacterCache* character);
  void OnOpeningCompleted(common::CharacterCache* character);
  void OnSkillUsed(Skill* skill, const common::ActionParamsPtr& params, std::int16_t slot);
  void OnHealthChanged(common::HealthController* health, float oldValue, float newValue);
  void OnLocalPlayerCacheRemoved(common::CharacterCache* character);
  static bool IsLocalPlayer(const common::CharacterCache* character);

  engine::Ref<common::CharacterCache> watched_;
  engine::Ref<SkillController> watchedSkills_;
  engine::Ref<common::HealthController> watchedHealth_;
  engine::CallbackId skillUsedId_ = 0;
  engine::CallbackId healthChangedId_ = 0;
};

}  // namespace orvane::gralmok
