#pragma once
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/progression/SkillDetailData.hpp"
#include "orvane/game/ui/ButtonController.hpp"
#include "orvane/game/ui/DetailedSkillParametersController.hpp"
#include "orvane/game/ui/GralPopup.hpp"
#include "orvane/game/ui/WidthProgressBar.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The popup over the skill screen that shows one skill in full and offers
// its next level: an unlock or upgrade button with the gem price (red while
// the gems fall short, repainted on every currency change while enabled),
// or the maximum-level marker. The button runs the opener's action.
class DetailedSkillPopup : public GralPopup {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetSkillDetailData(const SkillDetailData& data, std::function<void()> action);
  // Runs the action, if one was given; nothing else.
  void ButtonPressed();
  int Price() const { return price_; }

  engine::Color buttonLockedColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color buttonNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<ButtonController> unlockButton;
  engine::Ref<ButtonController> upgradeButton;
  engine::Ref<WidthProgressBar> levelProgress;
  engine::Ref<engine::ui::Text> levelTitle;
  engine::Ref<engine::ui::Text> levelDescription;
  engine::Ref<DetailedSkillParametersController> skillParametersController;
  engine::Ref<engine::ui::Image> skillIcon;
  engine::Ref<engine::Object> maxedLevel;
  engine::Ref<engine::ui::Button> closeButton;

  ENGINE_FIELDS_WITH_BASE(DetailedSkillPopup, GralPopup, buttonLockedColor, buttonNormalColor, unlockButton,
                          upgradeButton, levelProgress, levelTitle, levelDescription,
                          skillParametersController, skillIcon, maxedLevel, closeButton)

 private:
  void SetButtonPrice(ButtonController* button, int price);
  void RepaintPrices(const std::string& currency, int value);
  void BindPress(const engine::Ref<ButtonController>& button, bool on);

  std::function<void()> buttonAction_;
  PlayerRPGController* rpgController_ = nullptr;
  int price_ = 0;
};

}  // namespace orvane::gralmok
