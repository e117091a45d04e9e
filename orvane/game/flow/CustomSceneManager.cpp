/*
 * Runs the base class's list helpers over this component's own scenes vector, and starts the load
 * itself in OnStart. The base OnCreate is not called, so scenesConfig stays null here.
 */
#include "orvane/game/flow/CustomSceneManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomSceneManager);
ENGINE_TYPE(CustomSceneManager);

void CustomSceneManager::OnCreate() { RefreshLoadedFlags(&scenes); }

void CustomSceneManager::OnStart() { Load(); }

GameplaySceneData* CustomSceneManager::GetSceneData(std::string_view name) {
  return FirstNamed(&scenes, name);
}

bool CustomSceneManager::AreAllScenesLoaded() { return AllLoaded(&scenes); }

void CustomSceneManager::Load() { LoadAll(&scenes); }

}  // namespace orvane::gralmok
