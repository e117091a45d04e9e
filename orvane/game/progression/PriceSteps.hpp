#pragma once
#include <array>

#include "orvane/game/progression/StepSnapping.hpp"

namespace orvane::gralmok {

// The steps prices are floored to: above 9000 to thousands, above 4500 to
// five hundreds, and so on down to whole numbers.
class PriceSteps {
 public:
  static constexpr std::array<int, 9> kSteps = {1, 5, 10, 25, 50, 100, 250, 500, 1000};
  static constexpr float kThreshold = 9.0f;

  static float SnapPrice(float value) { return StepSnapping::FloorToStep(value, kSteps, kThreshold); }
};

}  // namespace orvane::gralmok
