#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"

namespace orvane::gralmok {

// Keeps a player character's slots from 1 on equal to the skills its player
// chose and their levels (a remote player's as its model receives them from
// the room); slot 0 (the basic attack) is left alone.
class SkillControllerMediator : public common::AbstractMediator<SkillController> {
 public:
  void OnCreate() override;
  void OnStart() override;

  // Every slot from 1 takes the chosen skill at the player's level.
  void SynchroniseSlots();
  void AssignSkill(int slot, const std::string& skillID);
  void ApplySkillLevel(const std::string& skillID, int level);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  PlayerRPGController* Controller() const;

  engine::Ref<PlayerInfo> playerInfo_;
  PlayerRPGController* subscribed_ = nullptr;
  engine::CallbackId activeId_ = 0, levelId_ = 0;

  ENGINE_FIELDS(SkillControllerMediator)
};

}  // namespace orvane::gralmok
