#pragma once
#include <cstdint>

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace orvane::gralmok {

enum class PortalButtonState : std::int32_t { normal = 0, disabled = 1, hidden = 2 };
ENGINE_ENUM(PortalButtonState, normal, disabled, hidden)

// The heads-up button with which the local leader opens its team's portal:
// ready (pressable, with an attention animation on entering), waiting (shown,
// not pressable, with the fill of the cooldown's progress) or hidden. The
// portal buttons' mediator writes both properties every frame; a repeated
// state changes nothing, so the animation starts once per entry into ready.
class OpenTeamPortalButton : public engine::Component {
 public:
  PortalButtonState State() const { return state; }
  void SetState(PortalButtonState value);
  float Cooldown() const { return cooldown; }
  // 0 just after an opening, 1 when the team may open again; the fill shows
  // only in between.
  void SetCooldown(float value);

  void OnCreate() override;
  void OnUseClicked();

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> cooldownImage;
  engine::Ref<engine::AnimationPlayer> animation;
  PortalButtonState state = PortalButtonState::normal;
  float cooldown = 0.0f;

 private:
  ENGINE_FIELDS(OpenTeamPortalButton, button, cooldownImage, animation, state, cooldown)
};

}  // namespace orvane::gralmok
