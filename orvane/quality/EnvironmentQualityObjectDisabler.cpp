/*
 * Checks the quality level against minQuality once at start: with the default of 1, level 0
 * switches the object off and level 1 leaves it on.
 */
#include "orvane/quality/EnvironmentQualityObjectDisabler.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/QualitySettings.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(EnvironmentQualityObjectDisabler);
ENGINE_TYPE(EnvironmentQualityObjectDisabler);

void EnvironmentQualityObjectDisabler::OnStart() {
  if (engine::QualitySettings::Current().Level() < minQuality) GetObject().SetActive(false);
}

}  // namespace orvane::quality
