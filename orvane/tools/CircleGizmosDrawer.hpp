#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::tools {

// Marks a circle of `radius` around its object for the development overlay
// (a spawn or trigger range seen from above). It does nothing while the game
// runs: the overlay calls DrawGizmos when it draws the scene.
class CircleGizmosDrawer : public engine::Component {
 public:
  static constexpr int kSegments = 32;

  // The circle in the ground plane through the object's position, as
  // kSegments debug lines (none in release builds).
  void DrawGizmos() const;

  float radius = 10.0f;

  ENGINE_FIELDS(CircleGizmosDrawer, radius)
};

}  // namespace orvane::tools
