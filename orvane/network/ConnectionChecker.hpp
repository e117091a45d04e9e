#pragma once
#include <functional>

namespace orvane::network {

// Whether the device can reach the internet at all. The platform's own
// report answers at once; without one, a single asynchronous request to the
// probe address (NetworkConfig: internetCheckUrl, internetCheckTimeout)
// decides. Nothing blocks the main thread and nothing is logged: every
// failure (no network, name resolution, time-out, refusal, error status)
// answers false.
class ConnectionChecker {
 public:
  using Answer = std::function<void(bool connected)>;
  // Runs `answer` inside this call when the platform reports a network,
  // otherwise on the main thread once the probe answers or times out.
  static void isConnectedToInternet(Answer answer);
};

}  // namespace orvane::network
