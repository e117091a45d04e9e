#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

// The frame rate over half-second intervals of game time: the mean of the
// frames' rates (time scale / frame duration), kept as a display text and
// announced at the end of every interval.
class FpsCounter : public SingletonBehaviour<FpsCounter> {
 public:
  float updateInterval = 0.5f;
  float accum = 0.0f;
  int frames = 0;
  float timeleft = 0.0f;
  std::string output = "...";
  float fps = 0.0f;
  engine::Callbacks<float> OnFpsChanged;

  // One frame of `deltaTime` seconds of game time at `timeScale`. A frame
  // of no duration (a paused game) adds no rate and is not counted, so a
  // paused interval keeps the last value instead of reporting NaN.
  void Count(float deltaTime, float timeScale);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  char text_[32] = {};
};

}  // namespace orvane::common
