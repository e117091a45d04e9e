#pragma once
// The static clutter the physics and movement benchmarks share: `count`
// boxes, spheres and capsules in turn, 0.5 to 2.5 m across, standing on the
// ground at random over a square `area` metres wide.
#include <glm/vec3.hpp>
#include <random>
#include <vector>

namespace bench {

struct ClutterPiece {
  enum class Shape { Box, Sphere, Capsule };
  Shape shape = Shape::Box;
  glm::vec3 position{0.0f};
  float size = 1.0f;  // a box's side, a sphere's diameter; a capsule is 0.3 of it in radius, 1.5 end to end
};

// The pieces alone, for a bare physics world built from the same scene.
std::vector<ClutterPiece> StaticClutterPieces(std::mt19937& rng, float area, int count);

// The pieces as the engine's static colliders on `layer`.
void ScatterStaticColliders(std::mt19937& rng, float area, int count, int layer);

}  // namespace bench
