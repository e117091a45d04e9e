/*
 * Keeps a sliding window of ping samples and hands out their mean once per full window. A routine
 * takes a sample, then waits; each sample goes through AddSample, which also decides when to
 * report. With the defaults, 10 samples 0.25 seconds apart, a report comes about every 2.5
 * seconds.
 */
#include "orvane/network/PingChecker.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/ComponentType.hpp"
#include "orvane/common/core/WaitForRealSeconds.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(PingChecker);
ENGINE_TYPE(PingChecker);
ENGINE_METHOD(PingChecker, RegularPingCheck);

namespace {
constexpr std::string_view kRegularPingCheck = "RegularPingCheck";
}

void PingChecker::StartWithValues(float newInterval, int newSampleCount) {
  samples.clear();
  samplesSinceReport = 0;
  interval = newInterval;
  // At least 1, since a negative count would turn into a huge size in the reserve below.
  sampleCount = std::max(newSampleCount, 1);
  samples.reserve(static_cast<std::size_t>(sampleCount));
  StopRoutine(kRegularPingCheck);
  StartRoutine(kRegularPingCheck);
}

engine::Routine PingChecker::RegularPingCheck() {
  for (;;) {
    SamplePing();
    co_await common::WaitForRealSeconds(interval);
  }
}

void PingChecker::SamplePing() {
  // Without a room client there is nothing to measure.
  if (const rooms::RoomClient* client = rooms::RoomClient::Find()) AddSample(client->Ping());
}

void PingChecker::AddSample(int pingMs) {
  // The oldest sample makes room first, so the window stays at sampleCount.
  if (!samples.empty() && static_cast<int>(samples.size()) >= sampleCount) samples.erase(samples.begin());
  samples.push_back(pingMs);
  if (++samplesSinceReport < sampleCount) return;
  // Reset before the callbacks run, so one that restarts the checker finds a clean count.
  samplesSinceReport = 0;
  AveragePingReported.Invoke(GetAveragePing());
}

float PingChecker::GetAveragePing() const {
  if (samples.empty()) return kNoSamples;
  int sum = 0;
  for (const int s : samples) sum += s;
  return static_cast<float>(sum) / static_cast<float>(samples.size());
}

}  // namespace orvane::network
