/*
 * Spawns the canvas through the base class, offers it as the character's label anchor and reduces
 * an animal's canvas on low quality levels.
 */
#include "orvane/game/ui/CharacterUICanvasSpawner.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/game/ui/NPCGUIMediator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterUICanvasSpawner);
ENGINE_TYPE(CharacterUICanvasSpawner);

void CharacterUICanvasSpawner::SpawnObject() {
  ObjectSpawner::SpawnObject();
  engine::Object* canvas = SpawnedObject();
  if (!canvas) return;
  if (!handleController)
    handleController =
        engine::Ref<common::HandleController>(GetComponentInParent<common::HandleController>(true));
  // A handle that is already set wins, so an anchor chosen earlier is not replaced by this canvas.
  if (common::HandleController* handles = handleController.Get();
      handles && !handles->GetHandle(common::HandleType::UICanvas))
    handles->SetHandle(common::HandleType::UICanvas, &canvas->GetTransform());
  // Tested only after the handle is set, because the canvas must be registered at every quality
  // level.
  if (engine::QualitySettings::Current().Level() >= kFullLookQualityLevel) return;
  if (auto* animal = canvas->GetComponentInChildren<NPCGUIMediator>(true)) animal->SetLowQualityGui();
}

}  // namespace orvane::gralmok
