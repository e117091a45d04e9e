/*
 * Declares the portal button component and its two states, with the button, animation and state
 * exposed as data fields.
 */
#pragma once
#include <cstdint>

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

enum class UsePortalButtonState : std::int32_t { normal = 0, hidden = 1 };
ENGINE_ENUM(UsePortalButtonState, normal, hidden)

// The heads-up button that takes the local player through its team's portal.
class UseTeamPortalButton : public engine::Component {
 public:
  UsePortalButtonState State() const { return state; }
  void SetState(UsePortalButtonState value);

  void OnCreate() override;
  void OnUseClicked();

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::AnimationPlayer> animation;
  // Holds the last state applied. Writing it directly skips the button and animation updates, so
  // changes go through SetState.
  UsePortalButtonState state = UsePortalButtonState::normal;

  ENGINE_FIELDS(UseTeamPortalButton, button, animation, state)
};

}  // namespace orvane::gralmok
