#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/teams/TeleportController.hpp"

namespace orvane::common {
class CharacterCache;
class HealthController;
}  // namespace orvane::common

namespace orvane::gralmok {

// Plays the character's life on its animation: its life state when it
// starts listening, death, revival, and an end to standing when it is hurt,
// uses a skill, opens a portal or starts a teleport.
class CharacterAnimationMediator : public common::AbstractMediator<common::CharacterAnimationController> {
 public:
  void OnCreate() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void OnDied(common::HealthController*);
  void OnHealthChanged(common::HealthController*, float oldHealth, float newHealth);
  void OnRevived(common::HealthController*);
  void OnSkillUsed(SkillController*, Skill*, int slot);
  void OnPortalOpening(common::CharacterCache* character);
  void OnTeleportStarted(TeleportDestinationType kind, engine::Object* character);

  engine::Ref<common::CharacterCache> cache_;
  // Removed by id: each source lists many characters.
  engine::CallbackId diedId_ = 0, healthChangedId_ = 0, revivedId_ = 0, skillUsedId_ = 0, portalId_ = 0,
                     teleportId_ = 0;

  ENGINE_FIELDS(CharacterAnimationMediator)
};

}  // namespace orvane::gralmok
