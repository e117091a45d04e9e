#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::network {

// Samples the room client's ping (milliseconds) every `interval` seconds of
// real time and, after every `sampleCount` samples, reports the mean of the
// last `sampleCount` to AveragePingReported. Idle until StartWithValues.
class PingChecker : public engine::Component {
 public:
  // 9999 when no sample has been taken.
  static constexpr float kNoSamples = 9999.0f;

  PingChecker() = default;
  PingChecker(const PingChecker& o) : Component(o), interval(o.interval), sampleCount(o.sampleCount) {}
  PingChecker& operator=(const PingChecker& o) {
    interval = o.interval;
    sampleCount = o.sampleCount;
    return *this;
  }

  // Empties the window and (re)starts sampling. Called once per game: a
  // chain already running is replaced, never doubled, so the window keeps
  // one sample per interval and the first report of a game comes after a
  // full window of its own samples.
  void StartWithValues(float newInterval, int newSampleCount);
  float GetAveragePing() const;
  // Adds one measured ping to the window and reports when a window is full.
  void AddSample(int pingMs);

  const std::vector<int>& Samples() const { return samples; }

  float interval = 0.25f;
  int sampleCount = 10;
  engine::Callbacks<float> AveragePingReported;

  engine::Routine RegularPingCheck();

 private:
  void SamplePing();

  std::vector<int> samples;  // oldest first, never more than sampleCount
  int samplesSinceReport = 0;

  ENGINE_FIELDS(PingChecker, interval, sampleCount)
};

}  // namespace orvane::network
