/*
 * Sums frames and unscaled time, so slow motion or a pause does not distort the figure.
 */
#include "orvane/utils/FpsCounter.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"

namespace orvane::utils {

ENGINE_COMPONENT(FpsCounter);

void FpsCounter::OnFrame() {
  ++frames_;
  elapsed_ += GetWorld().GetTime().unscaledDeltaTime;
  if (elapsed_ < ReportInterval) return;
  // Divides by the time really elapsed, not the interval: 30 frames in 0.6 s give 50.
  currentFps_ = static_cast<float>(frames_) / elapsed_;
  frames_ = 0;
  elapsed_ = 0.0f;
  OnFpsChanged.Invoke(currentFps_);
}

}  // namespace orvane::utils
