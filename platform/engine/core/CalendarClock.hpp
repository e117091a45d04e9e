#pragma once
#include <cstdint>

namespace engine {

class World;

// The device's calendar: the date and time now, as milliseconds since 1970
// UTC, and the local time zone's offset. A world on the real clock reads the
// system; a world on the virtual clock starts its calendar at a fixed instant
// and moves it with the world's own time since start-up, so tests that step
// frames see the calendar advance exactly by the frames' lengths.
class CalendarClock {
 public:
  // 2026-01-01 00:00:00 UTC, where a virtual calendar starts.
  static constexpr std::int64_t kVirtualStartUtcMilliseconds = 1767225600000LL;

  explicit CalendarClock(World& world);
  static CalendarClock& Of(World& world);
  // The current world's calendar; the system's when no world is current.
  static std::int64_t CurrentUtcMilliseconds();
  static std::int64_t CurrentLocalOffsetMilliseconds();

  std::int64_t UtcMilliseconds() const;
  // Local wall clock minus UTC.
  std::int64_t LocalOffsetMilliseconds() const;
  // The local wall clock counted as if it were UTC.
  std::int64_t LocalMilliseconds() const { return UtcMilliseconds() + LocalOffsetMilliseconds(); }

  // Virtual clock only (ignored on the real clock): the calendar reads
  // `utcMilliseconds` at this moment of the world and runs on from there.
  void SetVirtualNow(std::int64_t utcMilliseconds);
  void SetVirtualLocalOffset(std::int64_t milliseconds);

 private:
  World& world_;
  std::int64_t virtualAnchorUtc_ = kVirtualStartUtcMilliseconds;
  double virtualAnchorRealtime_ = 0.0;
  std::int64_t virtualOffset_ = 0;
};

}  // namespace engine
