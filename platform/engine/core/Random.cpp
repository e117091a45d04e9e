/*
 * Draws seeded numbers and points, with the float results all built on Value.
 */
#include "engine/core/Random.hpp"

#include <cmath>

namespace engine {

void Random::SetSeed(std::uint64_t seed) {
  seed_ = seed;
  gen_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gen_);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both ends exactly.
  const std::uint32_t bits = static_cast<std::uint32_t>(gen_() >> 40);
  return static_cast<float>(bits) / 16777215.0f;
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    // Points in the corners of the square are drawn again, which keeps the spread even over the
    // disc.
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    glm::vec3 p = InsideUnitSphere();
    const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // A point this near the centre would divide by almost zero, so another is drawn.
    if (len > 1e-4f) return p / len;
  }
}

}  // namespace engine
