/*
 * Recomputes each stat package with the tester's shared multipliers and offset, clearing the flag
 * so one set gives one run.
 */
#include "orvane/tools/testers/RpgNumbersTester.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(RpgNumbersTester);
ENGINE_TYPE(RpgNumbersTester);

void RpgNumbersTester::RecalculateAll() {
  recalculate = false;
  for (StatProgressPackage& package : packages)
    package.Recalculate(baseMultiplier, baseOffset, growthMultiplier);
}

}  // namespace orvane::tools
