/*
 * Applies state, lock, icon and level to the widgets of one tree node. The setters skip widgets
 * that are not assigned, and they do not decide which state fits: the caller works that out and
 * passes it in.
 */
#include "orvane/game/ui/SkillNodeButton.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillNodeButton);
ENGINE_TYPE(SkillNodeButton);

namespace {
void SwitchMarker(const engine::Ref<engine::Object>& marker, bool on) {
  if (engine::Object* o = marker.Get()) o->SetActive(on);
}
}  // namespace

engine::ui::Image* SkillNodeButton::Icon() {
  // Looked up on first use and then kept; while no image is found, the next call searches again.
  if (!icon_.Get()) icon_ = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
  return icon_.Get();
}

void SkillNodeButton::SetState(SkillNodeState value) {
  state = value;
  // Normal matches none of the three comparisons, so it switches all these markers off.
  SwitchMarker(selectedGO, value == SkillNodeState::Selected);
  SwitchMarker(activeGO, value == SkillNodeState::Active);
  SwitchMarker(newGO, value == SkillNodeState::New);
}

void SkillNodeButton::SetLocked(bool locked) {
  // Just the alpha is written, so the icon keeps its tint.
  if (engine::ui::Image* icon = Icon()) icon->color.a = locked ? 0.5f : 1.0f;
  SwitchMarker(lockedGO, locked);
  if (WidthProgressBar* bar = progressBar.Get()) bar->GetObject().SetActive(!locked);
}

const std::string& SkillNodeButton::SkillIcon() {
  // Static, so the returned reference stays valid when there is no image.
  static const std::string none;
  engine::ui::Image* icon = Icon();
  return icon ? icon->sprite : none;
}

void SkillNodeButton::SetSkillIcon(std::string_view sprite) {
  if (engine::ui::Image* icon = Icon()) icon->sprite = std::string(sprite);
}

void SkillNodeButton::SetProgress(int value, int max) {
  WidthProgressBar* bar = progressBar.Get();
  if (!bar) return;
  bar->SetMax(static_cast<float>(max));
  bar->SetValue(static_cast<float>(value));
}

}  // namespace orvane::gralmok
