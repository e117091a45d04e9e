#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace orvane::gralmok {

enum class SkillButtonState { normal = 0, casting = 1, disabled = 2 };
ENGINE_ENUM(SkillButtonState, normal, casting, disabled)

// The look of one heads-up skill button: icon, cooldown overlays, casting
// marker and visibility. Every write of a property updates the look; a part
// the object lacks is skipped. The press acts on the pointer going down.
class SkillButton : public engine::Component, public engine::ui::PointerHandler {
 public:
  // Sets both icons and writes the state again so the right one shows.
  void SetupSkillButton(const std::string& normal, const std::string& disabled);

  float Cooldown() const { return cooldown; }
  // Both overlays show only strictly between 0 and 1.
  void SetCooldown(float v);
  SkillButtonState State() const { return state; }
  void SetState(SkillButtonState s);
  bool SlotVisible() const { return slotVisible; }
  // Only the opacity changes: a hidden button still takes presses.
  void SetSlotVisible(bool b);
  // Writes every property again with its current value.
  void Refresh();

  void OnCreate() override;
  void OnStart() override { Refresh(); }

  bool WantsPointer(engine::ui::PointerEventType type) const override {
    return type == engine::ui::PointerEventType::Down;
  }
  void OnPointer(engine::ui::PointerEventType type, const engine::ui::PointerEvent&) override {
    if (type == engine::ui::PointerEventType::Down) OnDown.Invoke();
  }

  std::string normalIcon;
  std::string disabledIcon;
  engine::Ref<engine::Object> casting;
  engine::Ref<engine::ui::Image> cooldownImage;
  engine::Ref<engine::ui::Image> cooldownImageInverted;
  float cooldown = 0.0f;
  SkillButtonState state = SkillButtonState::normal;
  bool slotVisible = true;
  engine::Callbacks<> OnDown;

 private:
  engine::Ref<engine::ui::Image> iconImage_;
  engine::Ref<engine::ui::Button> button_;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup_;

  ENGINE_FIELDS(SkillButton, normalIcon, disabledIcon, casting, cooldownImage, cooldownImageInverted,
                cooldown, state, slotVisible)
};

}  // namespace orvane::gralmok
