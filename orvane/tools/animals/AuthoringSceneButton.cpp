/*
 * Subscribes to a button while enabled and loads the named scene on a click.
 */
#include "orvane/tools/animals/AuthoringSceneButton.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AuthoringSceneButton);
ENGINE_TYPE(AuthoringSceneButton);

void AuthoringSceneButton::OnEnable() {
  // The id is kept because OnDisable removes the callback by it.
  if (engine::ui::Button* b = button.Get()) clickId_ = b->onClick.Add(this, &AuthoringSceneButton::OnClicked);
}

void AuthoringSceneButton::OnDisable() {
  if (engine::ui::Button* b = button.Get()) b->onClick.Remove(clickId_);
}

void AuthoringSceneButton::OnClicked() {
  // Without a name the click only logs a warning, and the open scenes stay.
  if (sceneName.empty()) {
    logging::Warn("npc-test", "the button \"{}\" names no scene to open", Name());
    return;
  }
  engine::Scenes::Of(GetWorld()).Load(sceneName);
}

}  // namespace orvane::gralmok
