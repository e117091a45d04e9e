/*
 * Checks that a calendar clock follows the frame steps in a virtual world and the system clock in
 * a real one, where setting a virtual time has no effect.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/CalendarClock.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

TEST(CalendarClock, AVirtualWorldsCalendarMovesWithItsFramesOnly) {
  World world;
  World::Scope scope(world);
  CalendarClock& calendar = CalendarClock::Of(world);
  EXPECT_EQ(calendar.UtcMilliseconds(), CalendarClock::kVirtualStartUtcMilliseconds);
  // Ninety frames of a thirtieth of a second make 3000 ms; cutting each frame to 33 ms would give
  // 2970.
  for (int i = 0; i < 90; ++i) world.Step(1.0f / 30.0f);
  EXPECT_EQ(calendar.UtcMilliseconds(), CalendarClock::kVirtualStartUtcMilliseconds + 3000);
  calendar.SetVirtualNow(1000000);
  calendar.SetVirtualLocalOffset(-3 * 3600000);
  world.Step(0.5f);
  // The static forms take no world and read the current one, so they depend on the scope.
  EXPECT_EQ(CalendarClock::CurrentUtcMilliseconds(), 1000500);
  EXPECT_EQ(CalendarClock::CurrentLocalOffsetMilliseconds(), -3 * 3600000);
  EXPECT_EQ(calendar.LocalMilliseconds(), 1000500 - 3 * 3600000);
}

TEST(CalendarClock, ARealWorldReadsTheSystem) {
  World world(WorldDef{.clock = ClockKind::Real});
  const auto system = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  EXPECT_NEAR(static_cast<double>(CalendarClock::Of(world).UtcMilliseconds()), static_cast<double>(system),
              2000.0);
  CalendarClock::Of(world).SetVirtualNow(0);
  EXPECT_GT(CalendarClock::Of(world).UtcMilliseconds(), 1000000);
}

}  // namespace
}  // namespace engine
