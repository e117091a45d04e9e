#include "orvane/common/actions/AddModifierCommand.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_COMPONENT(AddModifierCommand);

void AddModifierCommand::OnExecute(const ActionParamsPtr& params) {
  CharacterCache* target = params->TargetCache();
  ModifierController* controller = target ? target->GetCachedComponent<ModifierController>() : nullptr;
  const engine::Template* tmpl = modifierTemplate.Get();
  if (!controller || !tmpl) return;
  engine::Object* built = engine::Instantiate(*tmpl);
  Modifier* modifier = built ? built->GetComponent<Modifier>() : nullptr;
  if (!modifier) {
    logging::Warn("modifiers", "The modifier template '{}' carries no Modifier.", modifierTemplate.Path());
    if (built) engine::DestroyImmediate(built);
    return;
  }
  controller->AddModifier(modifier, nullptr, params, destroyOnRemove);
}

}  // namespace orvane::common
