#pragma once
#include "engine/core/Routine.hpp"

namespace orvane::common {

// A routine step that waits this many seconds of real time, counted from the
// moment the routine reaches it: a paused or slowed game clock does not
// stretch it, so rates measured against the outside world (pings, request
// watchdogs) stay true. Resumes on the first frame at or past that time.
//   co_await WaitForRealSeconds(0.25f);
struct WaitForRealSeconds : engine::WaitSecondsRealtime {
  explicit WaitForRealSeconds(float seconds) : engine::WaitSecondsRealtime{seconds} {}
};

}  // namespace orvane::common
