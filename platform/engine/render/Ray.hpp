/*
 * Pairs a start point with a direction; GetPoint's argument is a true distance only while
 * direction has unit length, which nothing here enforces.
 */
#pragma once
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
