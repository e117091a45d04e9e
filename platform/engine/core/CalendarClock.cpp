/*
 * Answers calendar queries from the system or, on a virtual clock, from an anchor pair: a UTC
 * instant and the world time at which it held. The static calls go through the current world's
 * clock, which Of creates on first use, and read the system if no world is current.
 */
#include "engine/core/CalendarClock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/World.hpp"

namespace engine {

namespace {
std::int64_t SystemUtcMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemLocalOffsetMilliseconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC, daylight saving included: two hours ahead is 7200,
  // returned as 7200000.
  return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}
}  // namespace

CalendarClock::CalendarClock(World& world) : world_(world) {}

CalendarClock& CalendarClock::Of(World& world) {
  if (CalendarClock* clock = world.FindService<CalendarClock>()) return *clock;
  return world.EmplaceService<CalendarClock>(world);
}

std::int64_t CalendarClock::CurrentUtcMilliseconds() {
  World* world = World::Current();
  return world ? Of(*world).UtcMilliseconds() : SystemUtcMilliseconds();
}

std::int64_t CalendarClock::CurrentLocalOffsetMilliseconds() {
  World* world = World::Current();
  return world ? Of(*world).LocalOffsetMilliseconds() : SystemLocalOffsetMilliseconds();
}

std::int64_t CalendarClock::UtcMilliseconds() const {
  if (world_.Clock() == ClockKind::Real) return SystemUtcMilliseconds();
  const double elapsed = world_.GetTime().realtimeSinceStartup - virtualAnchorRealtime_;
  // Anchored at world time 10.0 and read at 12.5, this adds 2500 ms. Rounding keeps a product just
  // below a whole millisecond from losing one.
  return virtualAnchorUtc_ + std::llround(elapsed * 1000.0);
}

std::int64_t CalendarClock::LocalOffsetMilliseconds() const {
  return world_.Clock() == ClockKind::Real ? SystemLocalOffsetMilliseconds() : virtualOffset_;
}

void CalendarClock::SetVirtualNow(std::int64_t utcMilliseconds) {
  virtualAnchorUtc_ = utcMilliseconds;
  // Both anchors must move together, or the time already elapsed would be added to the new
  // instant.
  virtualAnchorRealtime_ = world_.GetTime().realtimeSinceStartup;
}

void CalendarClock::SetVirtualLocalOffset(std::int64_t milliseconds) { virtualOffset_ = milliseconds; }

}  // namespace engine
