#include "orvane/tools/testers/SaveCurrencyController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(SaveCurrencyController);

}  // namespace orvane::tools
