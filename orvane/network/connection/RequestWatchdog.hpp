#pragma once

namespace orvane::network {

// The start of a watched request, in real time since start-up, so the game's
// time scale never stretches it. Disarmed by moving the start far ahead.
class RequestWatchdog {
 public:
  static constexpr double kDisarmDistance = 100000000.0;

  void Arm(double now) { start_ = now; }
  void Disarm(double now) { start_ = now + kDisarmDistance; }
  // More than `limit` seconds since it was armed.
  bool Expired(double now, double limit) const { return start_ > 0 && now - start_ > limit; }
  double Start() const { return start_; }

 private:
  double start_ = kDisarmDistance;
};

}  // namespace orvane::network
