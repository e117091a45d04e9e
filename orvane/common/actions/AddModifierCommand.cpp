#include "orvane/common/actions/AddModifierCommand.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_COMPONENT(AddModifierCommand);
ENGINE_TYPE(AddModifierCommand);

void AddModifierCommand::CreateModifierInstance() {
  const engine::Template* tmpl = modifierTemplate.Get();
  if (!tmpl) return;
  engine::Object* built = engine::Instantiate(*tmpl, mTransform);
  Modifier* modifier = built ? built->GetComponent<Modifier>() : nullptr;
  if (!modifier) {
    logging::Error("modifiers", "The modifier template '{}' carries no Modifier.", modifierTemplate.Path());
    if (built) engine::DestroyImmediate(built);
    return;
  }
  built->SetActive(false);
  modifierInstance_ = modifier;
}

void AddModifierCommand::OnExecute(const ActionParamsPtr& params) {
  if (!modifierInstance_) CreateModifierInstance();
  CharacterCache* character = forceSelfModifier ? params->SourceCache() : params->TargetCache();
  ModifierController* controller = ModifierController::Of(character);
  if (!controller || !modifierInstance_) return;
  modifierController_ = controller;
  controller->AddModifier(modifierInstance_.Get(), mTransform, params, destroyOnRemove);
}

void AddModifierCommand::OnStopAndReset() {
  Modifier* modifier = modifierInstance_.Get();
  ModifierController* controller = modifierController_.Get();
  if (!modifier || !controller) return;
  if (!modifier->AutoRemove()) controller->RemoveModifier(modifier, mTransform, destroyOnRemove);
  modifierInstance_ = nullptr;
  modifierController_ = nullptr;
}

}  // namespace orvane::common
