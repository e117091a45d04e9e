#pragma once
// The static clutter the physics and movement benchmarks share: `count`
// boxes, spheres and capsules in turn, 0.5 to 2.5 m across, standing on the
// ground at random over a square `area` metres wide.
#include <random>

namespace bench {

void ScatterStaticColliders(std::mt19937& rng, float area, int count, int layer);

}  // namespace bench
