#pragma once
#include <glm/vec3.hpp>
#include <span>

#include "engine/data/Fields.hpp"

namespace engine {

// An axis-aligned box.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  glm::vec3 Min() const { return center - size * 0.5f; }
  glm::vec3 Max() const { return center + size * 0.5f; }
  // Half the size.
  glm::vec3 Extents() const { return size * 0.5f; }
  bool Contains(const glm::vec3& p) const;
  // The smallest box around the points; a zero box at the origin for none.
  static Bounds Around(std::span<const glm::vec3> points);
  ENGINE_FIELDS(Bounds, center, size)
};

}  // namespace engine
