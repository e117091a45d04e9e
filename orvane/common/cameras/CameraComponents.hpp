#pragma once

namespace orvane::common {

// Makes sure the camera components are linked in and registered by name, so
// scenes can name them.
void EnsureCameraComponents();

}  // namespace orvane::common
