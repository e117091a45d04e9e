/*
 * Lets the base class spawn the canvas, then on low quality levels switches an NPCGUIMediator
 * found in it to its reduced look.
 */
#include "orvane/game/ui/CharacterCanvasSpawner.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/game/ui/NPCGUIMediator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterCanvasSpawner);

void CharacterCanvasSpawner::SpawnObject() {
  ObjectSpawner::SpawnObject();
  engine::Object* canvas = SpawnedObject();
  // Levels 0 and 1 go on to the reduction; from 2 up the canvas stays as spawned.
  if (!canvas || engine::QualitySettings::Current().Level() > kHighestLowQualityLevel) return;
  if (auto* animal = canvas->GetComponentInChildren<NPCGUIMediator>(true)) animal->SetLowQualityGui();
}

}  // namespace orvane::gralmok
