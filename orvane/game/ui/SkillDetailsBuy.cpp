/*
 * Switches between the panels of the buy area and fills in their numbers. Each Show method clears
 * the area through HideAll, writes its price or level if it has one, and only then turns its panel
 * on, so the panel does not appear with an old number. Unset references are skipped.
 */
#include "orvane/game/ui/SkillDetailsBuy.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillDetailsBuy);
ENGINE_TYPE(SkillDetailsBuy);

namespace {
void Switch(const engine::Ref<engine::Object>& panel, bool on) {
  if (engine::Object* o = panel.Get()) o->SetActive(on);
}
}  // namespace

// A new panel has to join this list, or it stays visible beside the next one shown.
void SkillDetailsBuy::HideAll() {
  for (const auto* panel : {&upgrade, &unlock, &lockedLevel, &lockedPrevious, &lockedMax})
    Switch(*panel, false);
}

void SkillDetailsBuy::ShowPrice(const engine::Ref<StatView>& view, int price, bool enough) {
  StatView* v = view.Get();
  if (!v) return;
  v->SetValue(static_cast<float>(price));
  v->SetValueColor(enough ? enoughCurrencyColor : notEnoughCurrencyColor);
}

void SkillDetailsBuy::ShowUpgrade(int price, bool enough) {
  HideAll();
  ShowPrice(upgradePrice, price, enough);
  Switch(upgrade, true);
}

void SkillDetailsBuy::ShowUnlock(int price, bool enough) {
  HideAll();
  ShowPrice(unlockPrice, price, enough);
  Switch(unlock, true);
}

void SkillDetailsBuy::ShowLockedLevel(int level) {
  HideAll();
  if (StatView* v = levelStat.Get()) v->SetValue(static_cast<float>(level));
  Switch(lockedLevel, true);
}

void SkillDetailsBuy::ShowLockedPrevious() {
  HideAll();
  Switch(lockedPrevious, true);
}

void SkillDetailsBuy::ShowLockedMax() {
  HideAll();
  Switch(lockedMax, true);
}

}  // namespace orvane::gralmok
