#pragma once
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/game/teams/OpenTeamPortalButton.hpp"
#include "orvane/game/teams/UseTeamPortalButton.hpp"

namespace orvane::gralmok {

// Keeps the two portal buttons of the heads-up display in line with the
// local player, every frame once gameplay has started: the open button only
// for its team's leader (disabled, with the cooldown's fill, while refused),
// the use button only while the player may travel through its portal.
class TeamPortalButtonsMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine UpdateButtons();
  // One pass of UpdateButtons.
  void RefreshButtons();
  void OnGameplayInitialized();

  engine::Ref<OpenTeamPortalButton> openPortalButton;
  engine::Ref<UseTeamPortalButton> usePortalButton;

 private:
  void SetPlayer(common::CharacterCache* character);
  void RefreshPlayerTeam();
  void OnLocalPlayerCacheAdded(common::CharacterCache* character);
  void RefreshUseButton();
  void RefreshOpenButton();

  engine::Ref<common::CharacterCache> playerCache_;
  Team playerTeam_ = Team::none;
  bool initialized_ = false;
  engine::CallbackId localPlayerAddedId_ = 0;

  ENGINE_FIELDS(TeamPortalButtonsMediator, openPortalButton, usePortalButton)
};

}  // namespace orvane::gralmok
