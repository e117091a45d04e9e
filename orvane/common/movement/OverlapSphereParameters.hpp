#pragma once

namespace orvane::common {

// One sphere of an OverlapCone: its centre's distance from the apex along
// the axis, and its radius.
struct OverlapSphereParameters {
  float Offset = 0.0f;
  float Radius = 0.0f;
};

}  // namespace orvane::common
