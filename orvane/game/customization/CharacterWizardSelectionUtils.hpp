#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// The customisation end of the animal creation wizard. Showing the wizard
// and the current animator have no effect in this game.
class CharacterWizardSelectionUtils : public common::SingletonBehaviour<CharacterWizardSelectionUtils> {
 public:
  CharacterWizardSelectionUtils() = default;
  CharacterWizardSelectionUtils(const CharacterWizardSelectionUtils& o) : SingletonBehaviour(o) {}
  CharacterWizardSelectionUtils& operator=(const CharacterWizardSelectionUtils&) { return *this; }

  void ShowWizardGO() {}
  void ShowCurrentAnimatorController() {}

  ENGINE_FIELDS(CharacterWizardSelectionUtils)
};

}  // namespace orvane::gralmok
