#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

// Moves between the animal authoring scenes: a click on the button opens the
// named scene in place of the open ones. The current animal's holder is kept
// across the load, so the other scene works on the same animal.
class AuthoringSceneButton : public engine::Component {
 public:
  AuthoringSceneButton() = default;
  AuthoringSceneButton(const AuthoringSceneButton& o)
      : Component(o), button(o.button), sceneName(o.sceneName) {}
  AuthoringSceneButton& operator=(const AuthoringSceneButton&) { return *this; }

  void OnEnable() override;
  void OnDisable() override;
  void OnClicked();

  engine::Ref<engine::ui::Button> button;
  std::string sceneName;

 private:
  engine::CallbackId clickId_ = 0;

  ENGINE_FIELDS(AuthoringSceneButton, button, sceneName)
};

}  // namespace orvane::gralmok
