#pragma once
#include "engine/data/AssetRef.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

// Puts a new modifier, built from its template, on the target's character.
class AddModifierCommand : public Command {
 public:
  engine::AssetRef<engine::Template> modifierTemplate;
  bool destroyOnRemove = true;

 protected:
  void OnExecute(const ActionParamsPtr& params) override;

  ENGINE_FIELDS_WITH_BASE(AddModifierCommand, Command, modifierTemplate, destroyOnRemove)
};

}  // namespace orvane::common
