/*
 * Shows the player's level progress by reading the whole state again from the model whenever
 * experience or level changes. OnCreate fetches the model, and the subscriptions last only while
 * the component is enabled.
 */
#include "orvane/game/ui/ProgressMediator.hpp"

#include <string>

#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ProgressMediator);
ENGINE_TYPE(ProgressMediator);

void ProgressMediator::OnCreate() {
  rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void ProgressMediator::OnEnable() {
  if (!rpgController) return;
  // Catches up on changes made while the panel was disabled and unsubscribed.
  RefreshProgress(0);
  rpgController->OnExpChange.Add(this, &ProgressMediator::RefreshProgress);
  rpgController->OnLevelChange.Add(this, &ProgressMediator::RefreshProgress);
}

// Pairs with OnEnable; without the removal, each new enable would add another set of handlers.
void ProgressMediator::OnDisable() {
  if (!rpgController) return;
  rpgController->OnExpChange.RemoveOwner(this);
  rpgController->OnLevelChange.RemoveOwner(this);
}

// Serves both events, so the argument, whose meaning depends on the event, is ignored.
void ProgressMediator::RefreshProgress(int) {
  const auto exp = static_cast<float>(rpgController->ExpPoints());
  const auto next = static_cast<float>(rpgController->ExpForNextLevel());
  DoubleStatView* numbers = statView.Get();
  if (numbers) {
    numbers->SetValue1(exp);
    numbers->SetValue2(next);
  }
  if (ProgressBar* bar = levelProgress.Get()) {
    bar->SetValue(exp);
    bar->SetMax(next);
  }
  // A translation that wants a blank before the number carries it.
  if (engine::ui::Text* caption = levelText.Get())
    caption->text =
        common::LocalizationController::GetLocalizedString("Level") + std::to_string(rpgController->Level());
  // Comes after the normal refresh, so the bar and the level caption are already written; only the
  // numbers give way to the label.
  if (numbers && rpgController->IsMaxLevel()) {
    numbers->ShowLabel();
    numbers->HideValue2();
    numbers->HideValue1();
    numbers->SetLabelText(common::LocalizationController::GetLocalizedString("Max Level!"));
  }
}

}  // namespace orvane::gralmok
