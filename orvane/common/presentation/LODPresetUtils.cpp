/*
 * Asks the quality controller afresh on each call and caches nothing, so kept limits go stale when
 * the level changes.
 */
#include "orvane/common/presentation/LODPresetUtils.hpp"

#include "orvane/common/presentation/QualityController.hpp"

namespace orvane::quality {

std::optional<LODPresetValues> LODPresetUtils::GetPresetDistances(LODPresetType type) {
  const quality::CameraQualityData* camera = QualityController::Instance()->CameraQualityData();
  if (!camera) return std::nullopt;
  return camera->LodDistances.GetValues(type);
}

}  // namespace orvane::quality
