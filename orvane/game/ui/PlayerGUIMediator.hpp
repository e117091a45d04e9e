#pragma once
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/game/ui/CharacterGUIMediator.hpp"
#include "orvane/game/ui/ImageSwitch.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Fills a player character's overhead canvas for the other players: health,
// level, name, gender, team strip, leader mark and might. On the local
// player's own character most of it is removed after its first frame; the
// heads-up display shows those figures.
class PlayerGUIMediator : public CharacterGUIMediator {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  engine::Ref<StatView> level;
  engine::Ref<engine::ui::Text> nickname;
  engine::Ref<engine::ui::Image> teamImage;
  engine::Color redTeamColor{1, 0, 0, 1};
  engine::Color blueTeamColor{0, 0, 1, 1};
  engine::Ref<ImageSwitch> gender;
  engine::Ref<engine::Object> alpha;
  engine::Ref<engine::ui::Text> mightText;

 private:
  void RefreshTeamColor();
  void RefreshOverheadLeaderMark();
  void RefreshOverheadLevel();
  void StripForLocalPlayer();
  void OnLeaderChanged(Team, common::CharacterCache*) { RefreshOverheadLeaderMark(); }
  void OnMightChange(float might);
  void UnsubscribeMight();

  PlayerRPGController* rpgController_ = nullptr;

  ENGINE_FIELDS_WITH_BASE(PlayerGUIMediator, CharacterGUIMediator, level, nickname, teamImage, redTeamColor,
                          blueTeamColor, gender, alpha, mightText)
};

}  // namespace orvane::gralmok
