#pragma once
#include <cstdint>

namespace engine {

// Per-world frame timing. Scaled values follow timeScale; unscaled ones do not.
struct Time {
  double time = 0.0;               // scaled game time at the start of this frame
  float deltaTime = 0.0f;          // scaled duration of this frame
  float unscaledDeltaTime = 0.0f;  // real (clock) duration of this frame
  double unscaledTime = 0.0;
  float fixedDeltaTime = 0.02f;  // fixed step length (scaled)
  double fixedTime = 0.0;        // scaled time of the current/last fixed step
  float timeScale = 1.0f;
  float maximumDeltaTime = 0.3333333f;  // a long hitch never runs more fixed steps than this
  double realtimeSinceStartup = 0.0;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

enum class ClockKind { Virtual, Real };

}  // namespace engine
