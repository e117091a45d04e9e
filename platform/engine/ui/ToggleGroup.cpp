/*
 * Expands ENGINE_TYPE for ToggleGroup; its methods are defined in Toggle.cpp.
 */
#include "engine/ui/ToggleGroup.hpp"

namespace engine::ui {

ENGINE_TYPE(ToggleGroup);

}  // namespace engine::ui
