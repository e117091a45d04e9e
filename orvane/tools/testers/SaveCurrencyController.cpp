/*
 * Holds only the engine's component and type macros for the class.
 */
#include "orvane/tools/testers/SaveCurrencyController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(SaveCurrencyController);
ENGINE_TYPE(SaveCurrencyController);

}  // namespace orvane::tools
