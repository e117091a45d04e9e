#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/game/ui/ImageSwitch.hpp"
#include "orvane/game/ui/ProgressBar.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

// The elements of the local player's heads-up display and how a value goes
// into each. Every element may be missing; a missing one takes nothing.
class PlayerHUDView : public engine::Component {
 public:
  // Health is shown in whole points, rounded up: a sliver left reads 1.
  float CurrentHP() const;
  void SetCurrentHP(float hp);
  float MaxHP() const;
  void SetMaxHP(float hp);
  std::string_view Nickname() const;
  void SetNickname(std::string_view name);
  int Gender() const;
  void SetGender(int gender);
  // Empty when the display has no avatar.
  std::string_view Avatar() const;
  void SetAvatar(std::string_view picture);
  int Level() const;
  // With the localised "LVL" and a blank as its label.
  void SetLevel(int level);
  // The strip takes the team's colour (clamped to the table), keeping its alpha.
  void SetTeam(Team team);
  void SetAlpha(bool shown);
  void SetExp(float value, float max, int precision, std::string_view suffix);

  engine::Ref<ProgressBar> hp;
  engine::Ref<ProgressBar> exp;
  engine::Ref<StatView> level;
  engine::Ref<ImageSwitch> gender;
  engine::Ref<engine::ui::Image> avatar;
  engine::Ref<engine::ui::Text> nickname;
  engine::Ref<engine::ui::Image> teamImage;
  std::vector<engine::Color> teamColors{engine::Color{}};
  engine::Ref<engine::Object> alpha;

  ENGINE_FIELDS(PlayerHUDView, hp, exp, level, gender, avatar, nickname, teamImage, teamColors, alpha)
};

}  // namespace orvane::gralmok
