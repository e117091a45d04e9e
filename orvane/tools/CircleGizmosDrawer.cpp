/*
 * Draws a circle as a closed ring of straight debug lines at the height of the object's position.
 */
#include "orvane/tools/CircleGizmosDrawer.hpp"

#include <cmath>
#include <glm/vec3.hpp>
#include <numbers>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/DebugDraw.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(CircleGizmosDrawer);
ENGINE_TYPE(CircleGizmosDrawer);

void CircleGizmosDrawer::DrawGizmos() const {
  const glm::vec3 center = GetTransform().Position();
  const auto pointAt = [&](int i) {
    // With 32 segments, i = 8 gives a quarter turn, the point at +z; i = 32 gives a full turn,
    // which closes the ring on the last line.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    return center + glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
  };
  for (int i = 0; i < kSegments; ++i) engine::DebugDraw::Line(pointAt(i), pointAt(i + 1), engine::Color{});
}

}  // namespace orvane::tools
