/*
 * Holds the engine type entry of the wizard singleton.
 */
#include "orvane/game/customization/CharacterWizardSelectionUtils.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(CharacterWizardSelectionUtils);

}  // namespace orvane::gralmok
