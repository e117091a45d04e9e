/*
 * Fills the stats tab from the player's controller and the gameplay counters. Refresh rewrites the
 * whole tab, and the three change handlers lead to it without using their arguments. Enabling
 * draws and subscribes, disabling removes the callbacks by the ids stored on enabling. Hunt and
 * kill counts are read at those same moments, as they have no callback of their own here.
 */
#include "orvane/game/ui/StatsTabMediator.hpp"

#include <string>

#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/progression/IGameplayStatisticsCounts.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"

namespace orvane::gralmok {
namespace {

// A translation may end in a blank for captions that run into a number
// ("Level " of the progress caption); before the colon it would show.
std::string Label(std::string_view key) {
  std::string label = common::LocalizationController::GetLocalizedString(key);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  // A translation "Level " thus becomes "Level: ".
  return label + ": ";
}

// Runs f just for an assigned view, so a layout may leave views out.
template <class View, class F>
void Set(const engine::Ref<View>& view, F&& f) {
  if (View* v = view.Get()) f(*v);
}

}  // namespace

ENGINE_COMPONENT(StatsTabMediator);
ENGINE_TYPE(StatsTabMediator);

void StatsTabMediator::OnCreate() {
  // A controller set beforehand is kept, which lets the tab show that one instead of the main
  // player's.
  if (!rpgController) rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void StatsTabMediator::OnEnable() {
  if (!rpgController) return;
  // Catches up with changes made while the tab was disabled and had no callbacks.
  Refresh();
  expId_ = rpgController->OnExpChange.Add(this, &StatsTabMediator::HandleExpChange);
  levelId_ = rpgController->OnLevelChange.Add(this, &StatsTabMediator::HandleLevelChange);
  attributeId_ = rpgController->OnAttributeChange.Add(this, &StatsTabMediator::HandleAttributeChange);
}

void StatsTabMediator::OnDisable() {
  if (!rpgController) return;
  // The ids belong to the controller that issued them, so rpgController must not be exchanged
  // between enabling and disabling.
  rpgController->OnExpChange.Remove(expId_);
  rpgController->OnLevelChange.Remove(levelId_);
  rpgController->OnAttributeChange.Remove(attributeId_);
}

float StatsTabMediator::GetStatValue(std::string_view statName) const {
  return rpgController ? rpgController->GetStatValue(statName) : 0.0f;
}

void StatsTabMediator::Refresh() {
  if (!rpgController) return;
  // May be null, in which case both counters below show 0.
  IGameplayStatisticsCounts* counts = IGameplayStatisticsCounts::Current();
  Set(levelView, [&](StatView& v) {
    v.SetLabelText(Label("Level"));
    v.SetValue(static_cast<float>(rpgController->Level()));
  });
  Set(experienceView, [&](DoubleStatView& v) {
    v.SetLabelText(Label("Experience"));
    v.SetValue1(static_cast<float>(rpgController->ExpPoints()));
    v.SetValue2(static_cast<float>(rpgController->ExpForNextLevel()));
  });
  Set(npcStatView, [&](StatView& v) {
    v.SetValue(static_cast<float>(counts ? counts->GetHuntedAnimalsCount() : 0));
    v.SetLabelText(Label("Hunted animals"));
  });
  Set(enemyStatView, [&](StatView& v) {
    v.SetValue(static_cast<float>(counts ? counts->GetKilledEnemiesCount() : 0));
    v.SetLabelText(Label("Killed enemies"));
  });
  // From here on just the numbers are set; the captions of these six views are left as they stand.
  Set(healthView, [&](StatView& v) { v.SetValue(GetStatValue("MaxHealth")); });
  Set(movementSpeedView, [&](StatView& v) {
    // The raw stat is converted to a display figure first, as is attack speed below; the other
    // four stats are shown unconverted.
    v.SetValue(ProgressionFormulas::MovementSpeedForDisplay(GetStatValue("MovementSpeed")));
  });
  // The player's economy names its damage row "Attack".
  Set(damageView, [&](StatView& v) { v.SetValue(GetStatValue("Attack")); });
  Set(attackSpeedView, [&](StatView& v) {
    v.SetValue(ProgressionFormulas::AttackSpeedForDisplay(GetStatValue("AttackSpeed")));
  });
  Set(defenceView, [&](StatView& v) { v.SetValue(GetStatValue("Defence")); });
  // Whether this reads as a percentage is decided by the view's own percent field.
  Set(criticalView, [&](StatView& v) { v.SetValue(GetStatValue("CriticalChance")); });
}

}  // namespace orvane::gralmok
