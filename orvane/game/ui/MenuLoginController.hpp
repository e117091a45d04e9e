#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// The menu's account button: hidden while cloud saving is off, otherwise
// labelled "Account" for a player logged in by e-mail and "Log In" for a
// guest, the label following every login, creation and logout at once.
class MenuLoginController : public engine::Component {
 public:
  // Bound to the button: the account popup on its first panel.
  void ShowAccManagementPopup();
  void Refresh();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> loginAccountButton;
  engine::Ref<engine::ui::Text> loginAccountText;

  ENGINE_FIELDS(MenuLoginController, loginAccountButton, loginAccountText)
};

}  // namespace orvane::gralmok
