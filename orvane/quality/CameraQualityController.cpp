/*
 * Applies the camera part of the current quality level to the main camera in one pass at start.
 * The data comes from the quality controller, and a missing configuration or camera is logged and
 * ends the pass before any setting is changed.
 */
#include "orvane/quality/CameraQualityController.hpp"

#include <array>

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/presentation/QualityController.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(CameraQualityController);
ENGINE_TYPE(CameraQualityController);

void CameraQualityController::OnStart() {
  QualityController* controller = QualityController::Instance();
  cameraQualityData_ = controller->CameraQualityData();
  mainCamera_ = engine::Camera::Main();
  if (!cameraQualityData_) {
    logging::Error("quality", "Could not apply culling distances; Missing CameraQualityConfig reference.");
    return;
  }
  engine::Camera* camera = mainCamera_.Get();
  if (!camera) {
    logging::Error("quality", "Could not apply culling distances; no main camera.");
    return;
  }
  const quality::CameraQualityData& data = *cameraQualityData_;
  camera->farClipPlane = data.CameraDistanceFar;

  // A bloom reference already set is kept; otherwise the effect is looked up on this object, and
  // having none is fine.
  if (!bloom) bloom = GetComponent<engine::BloomEffect>();
  if (engine::BloomEffect* effect = bloom.Get()) {
    const QualityConfig* config = controller->Config();
    // Bloom needs both the level's setting and the device's permission; without a config it is
    // off.
    effect->SetEnabled(data.CameraBloom && config && config->IsBloomAllowedOnDevice());
  }

  // Starts at zero, which means the far plane, for layers the data does not name. Entries with id
  // -1 are skipped, as they would index outside the array.
  std::array<float, engine::Camera::kLayerCount> distances{};
  for (const CullingDistanceInfo& info : data.CullingInfo())
    if (info.LayerId >= 0 && info.LayerId < engine::Camera::kLayerCount)
      distances[static_cast<std::size_t>(info.LayerId)] = info.CullingDistance;
  camera->layerCullDistances = distances;

  if (!data.skyboxEnabled) camera->clearFlags = engine::CameraClearFlags::SolidColor;
}

}  // namespace orvane::quality
