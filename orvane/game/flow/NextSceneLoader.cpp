/*
 * Loads one named scene additively, either as soon as the component starts or after a
 * CloudFeaturesPlug reports that it has finished. In the waiting case OnStart subscribes and
 * starts the plug, and OnCloudPlugFinished carries on to the load.
 */
#include "orvane/game/flow/NextSceneLoader.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

void NextSceneLoader::OnStart() {
  if (!waitForCloudPlug) {
    LoadNextScene();
    return;
  }
  cloud::CloudFeaturesPlug* plug = cloudFeaturesPlug.Get();
  if (!plug) plug = engine::FindFirst<cloud::CloudFeaturesPlug>();
  if (!plug) {
    logging::Error("flow", "NextSceneLoader: no CloudFeaturesPlug to wait for; loading {} at once",
                   sceneName);
    LoadNextScene();
    return;
  }
  // A plug found by the search is stored too, because OnCloudPlugFinished needs the same one to
  // remove the subscription.
  cloudFeaturesPlug = engine::Ref<cloud::CloudFeaturesPlug>(plug);
  // Subscribing comes before the start, so a finish reported from within startCloudPlug is not
  // missed.
  subscription_ = plug->onFinished.Add(this, &NextSceneLoader::OnCloudPlugFinished);
  plug->startCloudPlug();
}

void NextSceneLoader::OnCloudPlugFinished() {
  if (cloud::CloudFeaturesPlug* plug = cloudFeaturesPlug.Get()) plug->onFinished.Remove(subscription_);
  subscription_ = 0;
  LoadNextScene();
}

void NextSceneLoader::LoadNextScene() {
  if (sceneName.empty()) {
    logging::Error("flow", "Brak wartości sceny do wczytania w obiekcie {}", Name());
    return;
  }
  engine::Scenes& scenes = engine::Scenes::Of(GetWorld());
  if (loadSceneAsync)
    scenes.LoadAsync(sceneName, engine::LoadMode::Additive);
  else
    scenes.Load(sceneName, engine::LoadMode::Additive);
}

ENGINE_COMPONENT(NextSceneLoader);
ENGINE_TYPE(NextSceneLoader);

}  // namespace orvane::gralmok
