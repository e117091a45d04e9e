/*
 * Binds an optional button to the loading of a named scene. The name is read at each click, so a
 * changed testSceneName counts from the next one.
 */
#include "orvane/game/flow/SingleSceneLoader.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/Scenes.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SingleSceneLoader);
ENGINE_TYPE(SingleSceneLoader);

void SingleSceneLoader::OnCreate() {
  if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, &SingleSceneLoader::LoadScene);
}

void SingleSceneLoader::LoadScene() { engine::Scenes::Of(GetWorld()).LoadAsync(testSceneName); }

}  // namespace orvane::gralmok
