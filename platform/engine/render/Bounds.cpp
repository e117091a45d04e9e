/*
 * Tests points against an axis-aligned box and fits one around a set of points.
 */
#include "engine/render/Bounds.hpp"

#include <glm/common.hpp>

namespace engine {

ENGINE_TYPE(Bounds);

// Points on a face count as inside.
bool Bounds::Contains(const glm::vec3& p) const {
  const glm::vec3 lo = Min(), hi = Max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

Bounds Bounds::Around(std::span<const glm::vec3> points) {
  if (points.empty()) return {};
  glm::vec3 lo = points.front(), hi = points.front();
  for (const glm::vec3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Points at x = 2 and x = 6 give centre 4 and size 4.
  return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
