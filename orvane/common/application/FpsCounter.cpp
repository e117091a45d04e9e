#include "orvane/common/application/FpsCounter.hpp"

#include <fmt/format.h>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"

namespace orvane::common {

void FpsCounter::OnStart() { timeleft = updateInterval; }

void FpsCounter::OnFrame() {
  const engine::Time& time = GetWorld().GetTime();
  Count(time.deltaTime, time.timeScale);
}

void FpsCounter::Count(float deltaTime, float timeScale) {
  timeleft -= deltaTime;
  if (deltaTime > 0.0f) {
    accum += timeScale / deltaTime;
    ++frames;
  }
  // Frame lengths such as 1/30 s are not exact in binary: without a little
  // slack the rounding of the sum would stretch a 15-frame interval to 16.
  constexpr float kSlack = 1e-5f;
  if (timeleft > kSlack) return;
  timeleft = updateInterval;
  if (frames == 0) return;  // nothing measured: keep the last value
  fps = accum / static_cast<float>(frames);
  // Formatted into a fixed buffer, then assigned: the text fits the string's
  // own storage, so a frame allocates nothing.
  const auto written = fmt::format_to_n(text_, sizeof text_ - 1, "{:.2f} FPS", fps);
  output.assign(text_, written.out);
  accum = 0.0f;
  frames = 0;
  if (!OnFpsChanged.Empty()) OnFpsChanged.Invoke(fps);
}

ENGINE_COMPONENT(FpsCounter);

}  // namespace orvane::common
