/*
 * Rounds a value to a multiple of a step picked from the end of the list. The float versions share
 * ChooseStep; the integer overload has its own loop because it divides as integers before
 * comparing.
 */
#include "orvane/game/progression/StepSnapping.hpp"

#include <cmath>

namespace orvane::gralmok {

namespace {
// The chosen step, or 0 for none.
int ChooseStep(float value, std::span<const int> steps, float threshold) {
  // The test precedes the decrement, so three steps are tried at index 2, then 1. A list of none
  // or one never enters the loop.
  for (std::size_t i = steps.size(); i-- > 1;) {
    const int s = steps[i];
    if (s > 0 && threshold < value / static_cast<float>(s)) return s;
  }
  return 0;
}
}  // namespace

float StepSnapping::SnapToStep(float value, std::span<const int> steps, float threshold) {
  const int s = ChooseStep(value, steps, threshold);
  if (s == 0) return std::nearbyint(value);
  // With steps 1, 10, 100 and threshold 20, 1264 skips 100 (12.64) and takes 10 (126.4), giving
  // 1260.
  return std::nearbyint(value / static_cast<float>(s)) * static_cast<float>(s);
}

float StepSnapping::SnapToStep(int value, std::span<const int> steps, float threshold) {
  for (std::size_t i = steps.size(); i-- > 1;) {
    const int s = steps[i];
    // With step 10 and threshold 20, 209 / 10 is 20 and the step is refused; the float version
    // sees 20.9 and returns 210.
    if (s > 0 && threshold < static_cast<float>(value / s)) return static_cast<float>((value / s) * s);
  }
  return static_cast<float>(value);
}

float StepSnapping::FloorToStep(float value, std::span<const int> steps, float threshold) {
  const int s = ChooseStep(value, steps, threshold);
  if (s == 0) return std::floor(value);
  return std::floor(value / static_cast<float>(s)) * static_cast<float>(s);
}

}  // namespace orvane::gralmok
