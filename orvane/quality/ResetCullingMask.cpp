#include "orvane/quality/ResetCullingMask.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(ResetCullingMask);
ENGINE_TYPE(ResetCullingMask);

void ResetCullingMask::OnFrame() {
  engine::Object* tagged = engine::FindWithTag(engine::Camera::kMainCameraTag);
  engine::Camera* camera = tagged ? tagged->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  camera->layerCullDistances[kFirstLayer] = 0.0f;
  camera->layerCullDistances[kSecondLayer] = 0.0f;
  // Gone at the end of this frame: it acts once.
  engine::Destroy(&GetObject());
}

}  // namespace orvane::quality
