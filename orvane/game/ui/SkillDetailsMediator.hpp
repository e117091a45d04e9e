#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/ui/SkillDetailsView.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Keeps the details view beside it current: any level, currency or skill
// level change of the main player rebuilds the skill it shows. A level-up
// can make the shown skill new while it is on screen, so it is marked seen.
class SkillDetailsMediator : public common::AbstractMediator<SkillDetailsView> {
 public:
  void OnCreate() override;
  void RefreshView();

  ENGINE_FIELDS(SkillDetailsMediator)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void HandleLevelChange(int level);
  void HandleCurrencyChange(const std::string& currency, int value);
  void HandleSkillLevelChange(const std::string& skill, int level);

  PlayerRPGController* rpgController_ = nullptr;
};

}  // namespace orvane::gralmok
