/*
 * Keeps cooldown, state and visibility as plain fields and pushes each to the widgets through its
 * setter. The fields can also be loaded as data, which bypasses the setters, so OnStart calls
 * Refresh to bring the look in line.
 */
#include "orvane/game/ui/SkillButton.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillButton);
ENGINE_TYPE(SkillButton);

void SkillButton::OnCreate() {
  // Before this lookup a setter stores its value but cannot reach icon, button or opacity.
  iconImage_ = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
  button_ = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  canvasGroup_ = engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
}

void SkillButton::SetupSkillButton(const std::string& normal, const std::string& disabled) {
  normalIcon = normal;
  disabledIcon = disabled;
  SetState(state);
}

void SkillButton::SetCooldown(float v) {
  cooldown = v;
  const bool shown = v != 0.0f && v != 1.0f;
  if (engine::ui::Image* overlay = cooldownImage.Get()) {
    overlay->GetObject().SetActive(shown);
    overlay->SetFillAmount(v);
  }
  if (engine::ui::Image* overlay = cooldownImageInverted.Get()) {
    overlay->GetObject().SetActive(shown);
    // The two overlays are complementary: a cooldown of 0.25 fills the first to 0.25 and this one
    // to 0.75.
    overlay->SetFillAmount(1.0f - v);
  }
}

void SkillButton::SetState(SkillButtonState s) {
  state = s;
  const bool disabled = s == SkillButtonState::disabled;
  // Casting keeps the normal icon and a pressable button; only the marker sets it apart.
  if (engine::ui::Image* icon = iconImage_.Get()) icon->sprite = disabled ? disabledIcon : normalIcon;
  if (engine::ui::Button* b = button_.Get()) b->interactable = !disabled;
  if (engine::Object* marker = casting.Get()) marker->SetActive(s == SkillButtonState::casting);
}

void SkillButton::SetSlotVisible(bool b) {
  slotVisible = b;
  if (engine::ui::CanvasGroup* group = canvasGroup_.Get()) group->alpha = b ? 1.0f : 0.0f;
}

void SkillButton::Refresh() {
  SetCooldown(cooldown);
  SetState(state);
  SetSlotVisible(slotVisible);
}

}  // namespace orvane::gralmok
