/*
 * Keeps one pooled modifier copy at hand per run: initialisation or execution takes it from the
 * pool, execution hands it to the character's controller, and the reset lets go of it. The copy is
 * remembered by reference and use number together, so one that the pool has given out again reads
 * as absent.
 */
#include "orvane/common/actions/AddModifierCommand.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/ModifierPool.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_COMPONENT(AddModifierCommand);
ENGINE_TYPE(AddModifierCommand);

Modifier* AddModifierCommand::ModifierInstance() const {
  Modifier* modifier = modifierInstance_.Get();
  return modifier && modifier->Use() == modifierUse_ ? modifier : nullptr;
}

void AddModifierCommand::CreateModifierInstance() {
  const std::shared_ptr<engine::Template> tmpl = modifierTemplate.Shared();
  if (!tmpl) return;
  ModifierPool& pool = ModifierPool::Of(GetWorld());
  // A copy made earlier and never put on anyone goes back first: left under
  // the command, such copies would pile up run after run.
  if (Modifier* unused = ModifierInstance(); unused && !instanceAdded_) pool.Recycle(*unused);
  Modifier* modifier = pool.Take(tmpl, mTransform);
  if (!modifier) {
    logging::Error("modifiers", "The modifier template '{}' carries no Modifier.", modifierTemplate.Path());
    return;
  }
  modifierInstance_ = modifier;
  modifierUse_ = modifier->Use();
  instanceAdded_ = false;
}

void AddModifierCommand::OnExecute(const ActionParamsPtr& params) {
  // The first run finds the copy made at initialisation; after a reset has let go of that one, the
  // next run takes its own here.
  if (!ModifierInstance()) CreateModifierInstance();
  CharacterCache* character = forceSelfModifier ? params->SourceCache() : params->TargetCache();
  ModifierController* controller = ModifierController::Of(character);
  Modifier* modifier = ModifierInstance();
  if (!controller || !modifier) return;
  modifierController_ = controller;
  // From here on CreateModifierInstance must not recycle this copy as an unused one.
  instanceAdded_ = true;
  controller->AddModifier(modifier, mTransform, params, destroyOnRemove);
}

void AddModifierCommand::OnStopAndReset() {
  Modifier* modifier = ModifierInstance();
  ModifierController* controller = modifierController_.Get();
  if (!modifier || !controller) return;
  // A modifier whose AutoRemove() is true is only forgotten here, not taken off, so it may outlast
  // the run.
  if (!modifier->AutoRemove()) controller->RemoveModifier(modifier, mTransform, destroyOnRemove);
  modifierInstance_ = nullptr;
  modifierController_ = nullptr;
}

}  // namespace orvane::common
