/*
 * Shows one skill's details and keeps the colour of its price current. SetSkillDetailData chooses
 * between the marker, the unlock button and the upgrade button, and stores the price and the
 * action for later. RepaintPrices then reuses that price on currency changes, and ButtonPressed
 * runs that action for either button. The controller is fetched in OnCreate, and until then the
 * gem balance counts as 0.
 */
#include "orvane/game/ui/DetailedSkillPopup.hpp"

#include <string>

#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DetailedSkillPopup);
ENGINE_TYPE(DetailedSkillPopup);

void DetailedSkillPopup::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void DetailedSkillPopup::BindPress(const engine::Ref<ButtonController>& button, bool on) {
  ButtonController* controller = button.Get();
  engine::ui::Button* b = controller ? controller->GetButton() : nullptr;
  if (!b) return;
  // Removing first makes binding repeatable: a second call with on set still leaves one handler,
  // so one press runs the action once.
  b->onClick.RemoveOwner(this);
  if (on) b->onClick.Add(this, &DetailedSkillPopup::ButtonPressed);
}

void DetailedSkillPopup::OnEnable() {
  BindPress(unlockButton, true);
  BindPress(upgradeButton, true);
  Bind(closeButton, this, &DetailedSkillPopup::CloseButtonClicked);
  if (rpgController_) rpgController_->OnCurrencyChange.Add(this, &DetailedSkillPopup::RepaintPrices);
}

void DetailedSkillPopup::OnDisable() {
  BindPress(unlockButton, false);
  BindPress(upgradeButton, false);
  Unbind(closeButton);
  // The pointer came from the save manager, so it is followed only while that manager still
  // exists.
  if (rpgController_ && PlayerSaveManager::hasInstance()) rpgController_->OnCurrencyChange.RemoveOwner(this);
}

void DetailedSkillPopup::SetSkillDetailData(const SkillDetailData& data, std::function<void()> action) {
  ButtonController* unlock = unlockButton.Get();
  ButtonController* upgrade = upgradeButton.Get();
  const bool maxed = data.IsMaxLevel();
  if (engine::Object* marker = maxedLevel.Get()) marker->SetActive(maxed);
  // Tested before the lock state, so a skill at its maximum level offers no button whatever its
  // lock state says.
  if (maxed) {
    if (unlock) unlock->HideButton();
    if (upgrade) upgrade->HideButton();
  } else if (data.lockState == SkillLockState::LevelLocked || data.level == 0) {
    // Level 0 means nothing has been bought yet, so the first purchase goes through the unlock
    // button even when the skill is not level-locked.
    if (unlock) unlock->ShowButton();
    if (upgrade) upgrade->HideButton();
    SetButtonPrice(unlock, data.nextLevelPrice);
  } else {
    if (unlock) unlock->HideButton();
    if (upgrade) upgrade->ShowButton();
    SetButtonPrice(upgrade, data.nextLevelPrice);
  }
  price_ = data.nextLevelPrice;
  if (engine::ui::Text* t = levelTitle.Get()) t->text = data.displayName;
  if (engine::ui::Text* t = levelDescription.Get()) t->text = data.description;
  if (WidthProgressBar* bar = levelProgress.Get()) {
    bar->SetValue(static_cast<float>(data.level));
    bar->SetMax(static_cast<float>(data.maxLevel));
  }
  if (engine::ui::Image* icon = skillIcon.Get()) icon->sprite = data.icon;
  if (DetailedSkillParametersController* params = skillParametersController.Get())
    params->RefreshAttributes(data);
  // Replaces the earlier action even when the new one is empty; a press then does nothing.
  buttonAction_ = std::move(action);
}

void DetailedSkillPopup::SetButtonPrice(ButtonController* button, int price) {
  if (!button) return;
  const int gems = rpgController_ ? rpgController_->GetCurrencyValue("gems") : 0;
  // An exact match is enough: at a price of 50, 50 gems give the normal colour and 49 the locked
  // one.
  button->SetValue(std::to_string(price), gems < price ? buttonLockedColor : buttonNormalColor);
}

// Both arguments are ignored: a change of any currency rereads the gem balance, and both buttons
// are set, whichever is showing.
void DetailedSkillPopup::RepaintPrices(const std::string&, int) {
  SetButtonPrice(unlockButton.Get(), price_);
  SetButtonPrice(upgradeButton.Get(), price_);
}

void DetailedSkillPopup::ButtonPressed() {
  // Copied: the action may refill this popup, which replaces it.
  if (std::function<void()> action = buttonAction_) action();
}

}  // namespace orvane::gralmok
