#pragma once
#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

class Modifier;
class ModifierController;

// Puts a modifier, copied from its template, on the target's character (or
// the caster's) for the run. A copy made ahead waits inactive under the
// command; the reset forgets it, so every later run puts a new copy on.
// Copies come from the world's modifier pool, and a copy destroyed on
// removal goes back to it.
class AddModifierCommand : public Command {
 public:
  AddModifierCommand() = default;
  // Settings only: a copy makes its own modifier copy when it initialises.
  AddModifierCommand(const AddModifierCommand& o)
      : Command(o),
        modifierTemplate(o.modifierTemplate),
        destroyOnRemove(o.destroyOnRemove),
        forceSelfModifier(o.forceSelfModifier) {}
  AddModifierCommand& operator=(const AddModifierCommand&) = delete;

  engine::AssetRef<engine::Template> modifierTemplate;
  // Destroy the copy when it comes off; kept, copies of auto-removed
  // modifiers would pile up under the command run after run.
  bool destroyOnRemove = true;
  bool forceSelfModifier = false;

  // The copy of the current run; null once it was destroyed, or taken back
  // by its pool (it may be another run's copy by now).
  Modifier* ModifierInstance() const;

 protected:
  void OnInitialize() override { CreateModifierInstance(); }
  void OnExecute(const ActionParamsPtr& params) override;
  void OnStopAndReset() override;

 private:
  void CreateModifierInstance();

  engine::Ref<Modifier> modifierInstance_;
  std::uint32_t modifierUse_ = 0;  // the use of the copy that modifierInstance_ is
  bool instanceAdded_ = false;     // it was put on a character
  engine::Ref<ModifierController> modifierController_;

  ENGINE_FIELDS_WITH_BASE(AddModifierCommand, Command, modifierTemplate, destroyOnRemove, forceSelfModifier)
};

}  // namespace orvane::common
