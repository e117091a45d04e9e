#include "orvane/common/cameras/CameraComponents.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/cameras/FirstPersonCameraController.hpp"
#include "orvane/common/cameras/ThirdPersonCameraController.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CameraController);
ENGINE_COMPONENT(ThirdPersonCameraController);
ENGINE_COMPONENT(FirstPersonCameraController);

// The registrations above come with this file; calling this links it in.
void EnsureCameraComponents() {}

}  // namespace orvane::common
