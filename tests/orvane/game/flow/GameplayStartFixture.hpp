#pragma once
// The gameplay scene's start as a test builds it in the current world: the
// scene manager, initializer, init controller and init event handler, with
// both game modes' world lists holding one sub-scene.
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/flow/GameplayInitController.hpp"
#include "orvane/game/flow/GameplayInitializer.hpp"
#include "orvane/game/flow/GameplaySceneManager.hpp"
#include "orvane/game/flow/GameplayScenesGlobalConfig.hpp"
#include "orvane/game/flow/InitEventHandler.hpp"

namespace orvane::gralmok::testing {

// Both modes play `scene` alone; the current world's configuration takes it.
inline void UseOneSceneWorld(const std::string& scene) {
  auto list = std::make_shared<GameplaySceneConfig>();
  list->gameplayScenes = {{scene, true}};
  auto config = std::make_shared<GameplayScenesGlobalConfig>();
  config->pvpGameplaySceneConfig = engine::AssetRef<GameplaySceneConfig>(list);
  config->pveGameplaySceneConfig = engine::AssetRef<GameplaySceneConfig>(list);
  GameConfigManager::Instance()->Set(config);
}

struct GameplayStartDef {
  float waitingForInitEventTime = 3.0f;
  int initEventRequests = 2;
  std::string worldScene = "EmptyWorld";  // a world with nothing in it
};

inline GameplayInitController* CreateGameplayStart(const GameplayStartDef& def = {}) {
  UseOneSceneWorld(def.worldScene);
  engine::Object* o = engine::Object::Create("GameplayStart");
  o->SetActive(false);
  o->AddComponent<GameplaySceneManager>();
  o->AddComponent<GameplayInitializer>();
  auto* start = o->AddComponent<GameplayInitController>();
  start->waitingForInitEventTime = def.waitingForInitEventTime;
  start->initEventRequests = def.initEventRequests;
  o->AddComponent<InitEventHandler>();
  o->SetActive(true);
  return o->GetComponent<GameplayInitController>();
}

inline bool SceneLoaded(const std::string& scene) {
  const engine::Scene s = engine::Scenes::Current().FindByName(scene);
  return s.IsValid() && s.IsLoaded();
}

}  // namespace orvane::gralmok::testing
