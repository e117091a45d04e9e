#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <random>

namespace engine {

// One seeded generator per world, so runs with the same seed repeat.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { SetSeed(seed); }
  void SetSeed(std::uint64_t seed);
  std::uint64_t Seed() const { return seed_; }

  int Range(int minInclusive, int maxExclusive);  // min when the range is empty
  float Range(float minInclusive, float maxInclusive);
  float Value();  // [0, 1]
  glm::vec2 InsideUnitCircle();
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();

 private:
  std::uint64_t seed_ = 0;
  std::mt19937_64 gen_;
};

}  // namespace engine
