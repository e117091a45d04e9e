#pragma once
#include <span>

namespace orvane::gralmok {

// Turns a computed price or reward into a plainer number: the larger the
// value, the coarser the step. Steps ascend; the first entry is never tried,
// and the largest step s with threshold < value / s wins. Without one the
// value is only made whole. For values of 0 or more.
class StepSnapping {
 public:
  // value / s to the nearest integer (halves to even), times s.
  static float SnapToStep(float value, std::span<const int> steps, float threshold);
  // Integer division throughout; without a step the value unchanged.
  static float SnapToStep(int value, std::span<const int> steps, float threshold);
  // floor(value / s) times s.
  static float FloorToStep(float value, std::span<const int> steps, float threshold);
};

}  // namespace orvane::gralmok
