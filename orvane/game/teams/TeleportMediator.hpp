#pragma once
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/teams/TeleportController.hpp"

namespace orvane::common {
class CharacterCache;
class HealthController;
}  // namespace orvane::common

namespace orvane::gralmok {

class Skill;
class SkillController;

// The rules that break a teleport off, for every character on this phone:
// its own skill use, any loss of its health, and a player character leaving
// the registry. As a teleport begins the character drops its target.
class TeleportMediator : public common::AbstractMediator<TeleportController> {
 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void OnTeleportStarted(TeleportDestinationType type, engine::Object* character);
  // Run when the teleport ends, finished or broken off.
  void OnTeleportFinished(engine::Object* character);
  void OnPlayerCacheRemoved(common::CharacterCache* character);
  void OnSkillUsed(SkillController* skills, Skill* skill, int slot);
  void OnHealthChanged(common::HealthController* health, float oldHealth, float newHealth);

  void Interrupt(engine::Object* character);
};

}  // namespace orvane::gralmok
